#pragma once
#include "core/tracer_context.h"

// The report at the end of a run: the scene's counts and the ray counters
// summed over every tracer context.
void print_statistics(const tracer_counters& totals);
