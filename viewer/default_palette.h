#pragma once

#include <array>
#include <cstdint>

// The colour registers as the video BIOS loads them on a 256-colour mode
// set: 16 standard colours, 16 greys, 216 hues at three intensities and
// three saturations, then 8 black entries. Components are 6-bit.
std::array<std::array<std::uint8_t, 3>, 256> default_vga_palette();
