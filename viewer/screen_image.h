#pragma once

#include <cstdint>
#include <vector>

#include "viewer/vga_hardware.h"

// A picture in 8-bit red, green, blue bytes, row after row.
struct rgb_image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// A 6-bit colour register value as an 8-bit intensity: 0 stays 0, 63
// becomes 255.
inline std::uint8_t intensity_8bit(std::uint8_t value) {
  const auto v = static_cast<std::uint8_t>(value & 0x3F);
  return static_cast<std::uint8_t>(v << 2 | v >> 4);
}

// What the monitor shows: the visible area of the current graphics mode,
// each byte through the colour registers; black while the screen is
// blanked; an empty image in text mode.
rgb_image capture_screen(const vga_hardware& hardware);
