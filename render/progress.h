#pragma once
// The progress lines of the screen trace: "Scanline #: N" for every odd
// scanline, unless the run was asked to be quiet.

// Set once before the trace.
void set_progress_lines(bool shown);

void report_scanline_progress(int y);
