/*
 * Prints a progress line for each odd scanline, unless the lines were switched off.
 */
#include "render/progress.h"

#include <cstdio>

namespace {
bool progress_lines_shown = true;
}

void set_progress_lines(bool shown) { progress_lines_shown = shown; }

void report_scanline_progress(int y) {
  if (progress_lines_shown && y % 2 != 0) std::printf("Scanline #: %d\n", y);
}
