#pragma once
// Traces every pixel of the scanlines asked for and writes them to the raw
// image file.
#include "core/tracer_context.h"

void trace_screen(tracer_context& context);
