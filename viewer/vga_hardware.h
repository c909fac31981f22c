#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The VGA card as the driver sees it: 512 KB of video memory reached through
// a 64 KB window at segment 0xA000 and the card's segment select register,
// the sequencer, the input status register and the colour registers (DAC).
class vga_hardware {
 public:
  static constexpr std::uint32_t memory_size = 512 * 1024;
  static constexpr std::uint32_t window_size = 64 * 1024;

  static constexpr std::uint16_t sequencer_index_port = 0x3C4;
  static constexpr std::uint16_t sequencer_data_port = 0x3C5;
  static constexpr std::uint16_t dac_write_index_port = 0x3C8;
  static constexpr std::uint16_t dac_data_port = 0x3C9;
  static constexpr std::uint16_t segment_select_port = 0x3CD;
  static constexpr std::uint16_t input_status_port = 0x3DA;

  static constexpr std::uint8_t retrace_bit = 0x08;
  static constexpr std::uint8_t screen_off_bit = 0x20;  // sequencer register 1

  vga_hardware();

  void out_port(std::uint16_t port, std::uint8_t value);
  std::uint8_t in_port(std::uint16_t port);

  // Byte at a window offset, in the bank selected for writing or reading.
  void window_write(std::uint16_t offset, std::uint8_t value);
  std::uint8_t window_read(std::uint16_t offset) const;

  std::uint8_t write_bank() const { return segment_select_ & 0x07; }
  std::uint8_t read_bank() const { return (segment_select_ >> 3) & 0x07; }
  std::uint8_t segment_select() const { return segment_select_; }

  // Memory and colour registers seen directly, as the display scans them.
  std::uint8_t memory_at(std::uint32_t address) const { return memory_[address % memory_size]; }
  void clear_memory();
  const std::array<std::uint8_t, 3>& dac_entry(int index) const { return dac_[index & 0xFF]; }
  void set_dac_entry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  std::uint8_t sequencer_register(int index) const { return sequencer_[index & 0x07]; }
  bool screen_blanked() const { return (sequencer_[1] & screen_off_bit) != 0; }

  std::uint8_t attribute_palette(int index) const { return attribute_palette_[index & 0x0F]; }
  void set_attribute_palette(int index, std::uint8_t value) {
    attribute_palette_[index & 0x0F] = value & 0x3F;
  }

  // Monitor attached: 8 for a colour display, 7 for a monochrome one, as the
  // display combination code reports it.
  std::uint8_t display_code = 8;

  // Video mode number the BIOS last set; 0x03 is the colour text mode.
  std::uint8_t video_mode = 0x03;

 private:
  std::vector<std::uint8_t> memory_;
  std::uint8_t segment_select_ = 0x40;
  std::array<std::uint8_t, 8> sequencer_{};
  std::uint8_t sequencer_index_ = 0;
  std::array<std::array<std::uint8_t, 3>, 256> dac_{};
  std::uint8_t dac_index_ = 0;
  std::uint8_t dac_component_ = 0;
  std::uint32_t status_reads_ = 0;
  std::array<std::uint8_t, 16> attribute_palette_{};
};
