#pragma once

#include <array>
#include <cstdint>

#include "viewer/video_bios.h"

// The two routines of the driver module reached without its entry; they use
// none of the driver's variables.

inline constexpr std::int16_t vga_not_detected = -11;

// 0 (mode 0) on a VGA with a colour display, else vga_not_detected.
std::int16_t detect_vga(video_bios& bios);

// All 256 colour registers from a table of red, green, blue bytes.
void load_dac_block(video_bios& bios, const std::array<std::uint8_t, 768>& table);
