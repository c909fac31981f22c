#pragma once
// The raw image file: a 4-byte header (width, height) and one record per
// traced scanline (number, then the red, green and blue bytes).
#include <cstdint>

void open_output();
void write_scanline(int16_t y, const uint8_t* red, const uint8_t* green, const uint8_t* blue);
void close_output();
