/*
 * Reaches the video BIOS directly: detect_vga checks the display-combination reply, and
 * load_dac_block sets all colour registers in one call.
 */
#include "viewer/vga256_direct.h"

namespace {
constexpr std::uint8_t function_supported = 0x1A;
constexpr std::uint8_t vga_colour_display = 8;
}  // namespace

std::int16_t detect_vga(video_bios& bios) {
  const video_bios::display_combination combination = bios.read_display_combination();
  if (combination.function_result == function_supported &&
      combination.active_display == vga_colour_display) {
    return 0;
  }
  return vga_not_detected;
}

void load_dac_block(video_bios& bios, const std::array<std::uint8_t, 768>& table) {
  // Registers 0 to 255, with three table bytes for each.
  bios.set_color_block(0, 256, table);
}
