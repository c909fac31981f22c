#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A picture reduced to the best palette of 255 colours, placed in entries 1
// to 255; entry 0 stays black, as in the tolerance reduction.
struct quantized_picture {
  // Red, green, blue of every entry on the colour registers' 0..63 scale.
  std::array<std::uint8_t, 256 * 3> table{};
  // Entries in use, black included.
  int entries = 1;
  // The entry of each pixel, row after row.
  std::vector<std::uint8_t> indices;
};

// False when rawview was built without libimagequant.
bool quantizer_available();

// pixels holds red, green and blue bytes per pixel as the raw file gives
// them; like the colour registers, only their low 6 bits count. Empty when
// the quantizer is missing or fails.
std::optional<quantized_picture> quantize_picture(std::span<const std::uint8_t> pixels, int width,
                                                  int height, bool dither);
