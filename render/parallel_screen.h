#pragma once
// The screen trace on several threads. Workers trace whole scanlines, each
// with its own tracer context and the dither state the scanline starts with;
// this thread prints the progress lines and writes the scanlines in order.
// The raw image file, standard output and a failure are exactly those of
// trace_screen: a failure ends the run at the earliest failing scanline, after
// every scanline before it has been written.
#include "core/tracer_context.h"

// Every tracer context searches through `index` (none: the plain walk).
// Returns the counters summed over every worker.
tracer_counters trace_screen_parallel(int threads, const search_index* index);
