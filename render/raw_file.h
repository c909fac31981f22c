#pragma once
// The raw image file: a 4-byte header (width, height) and one record per
// traced scanline (number, then the red, green and blue bytes).
#include <cstdint>

class png_picture;

void open_output();
void write_scanline(int16_t y, const uint8_t* red, const uint8_t* green, const uint8_t* blue);
void close_output();

// Every scanline written is also put into the picture (nullptr: no copy).
void copy_scanlines_to(png_picture* picture);

// After a failure that ends the run during the trace: the records written so
// far are put in place as the picture, as a complete run would have done.
// Nothing happens when no raw file is open.
void keep_output_after_failure();

// Throws away an open raw file, leaving its target as it was.
void discard_output();
