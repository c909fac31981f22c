#pragma once
// Traces every pixel of the scanlines asked for and writes them to the raw
// image file.
void trace_screen();
