/*
 * Carries out the video BIOS functions on vga_hardware. A mode set tells the observer before the
 * memory is cleared, so it can still read the old picture, then resets banks, sequencer, DAC and
 * attribute palette before telling it again.
 */
#include "viewer/video_bios.h"

#include "viewer/default_palette.h"

mode_geometry graphics_mode_geometry(std::uint8_t video_mode) {
  switch (video_mode) {
    case 0x13:
      return {320, 200};
    case 0x2E:
      return {640, 480};
    case 0x30:
      return {800, 600};
    default:
      return {};
  }
}

void video_bios::set_mode(std::uint8_t mode) {
  // Unknown numbers return before the observer hears of them.
  if (mode != text_mode && graphics_mode_geometry(mode).width == 0) return;
  const std::uint8_t old_mode = hardware_.video_mode;
  if (observer_ != nullptr) observer_->before_mode_set(old_mode, mode);
  hardware_.video_mode = mode;
  hardware_.clear_memory();
  // 0x40 selects bank 0 for both reading and writing.
  hardware_.out_port(vga_hardware::segment_select_port, 0x40);
  hardware_.out_port(vga_hardware::sequencer_index_port, 1);
  hardware_.out_port(vga_hardware::sequencer_data_port, 0x01);
  const auto palette = default_vga_palette();
  for (int i = 0; i < 256; ++i) {
    hardware_.set_dac_entry(i, palette[i][0], palette[i][1], palette[i][2]);
  }
  for (int i = 0; i < 16; ++i) hardware_.set_attribute_palette(i, static_cast<std::uint8_t>(i));
  if (observer_ != nullptr) observer_->after_mode_set(old_mode, mode);
}

void video_bios::set_palette_register(std::uint8_t index, std::uint8_t value) {
  if (index < 16) hardware_.set_attribute_palette(index, value);
}

void video_bios::set_color_register(std::uint8_t index, std::uint8_t red, std::uint8_t green,
                                    std::uint8_t blue) {
  hardware_.set_dac_entry(index, red, green, blue);
}

void video_bios::set_color_block(std::uint8_t first, int count,
                                 std::span<const std::uint8_t> table) {
  // The loop stops at count or at the first incomplete triple: a 7-byte table with count 5 sets
  // only 2 entries.
  for (int i = 0; i < count && static_cast<std::size_t>(i) * 3 + 2 < table.size(); ++i) {
    hardware_.set_dac_entry(first + i, table[i * 3], table[i * 3 + 1], table[i * 3 + 2]);
  }
}

video_bios::display_combination video_bios::read_display_combination() const {
  // Reports the function as supported, with no inactive display.
  return {0x1A, hardware_.display_code, 0x00};
}
