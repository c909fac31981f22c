/*
 * Emulates the VGA card as port reads and writes, a banked 64 KB window onto 512 KB of memory, and
 * direct views used by the display. The segment select byte ties the two together: its low three
 * bits pick the bank that window_write uses and the next three bits the bank window_read uses.
 */
#include "viewer/vga_hardware.h"

#include <algorithm>

vga_hardware::vga_hardware() : memory_(memory_size, 0) {
  // Register 1 starts with the screen-off bit clear, so the screen is not blanked, and the
  // attribute palette maps each index to itself.
  sequencer_[1] = 0x01;
  for (int i = 0; i < 16; ++i) attribute_palette_[i] = static_cast<std::uint8_t>(i);
}

void vga_hardware::out_port(std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case sequencer_index_port:
      sequencer_index_ = value & 0x07;
      break;
    case sequencer_data_port:
      sequencer_[sequencer_index_] = value;
      break;
    case dac_write_index_port:
      // Resetting the component makes the next data write land on red.
      dac_index_ = value;
      dac_component_ = 0;
      break;
    case dac_data_port:
      // The colour registers keep 6 bits per component.
      dac_[dac_index_][dac_component_] = value & 0x3F;
      // After blue the next entry is selected; the byte index wraps from 255 to 0.
      if (++dac_component_ == 3) {
        dac_component_ = 0;
        ++dac_index_;
      }
      break;
    case segment_select_port:
      segment_select_ = value;
      break;
    default:
      break;
  }
}

std::uint8_t vga_hardware::in_port(std::uint16_t port) {
  switch (port) {
    case sequencer_index_port:
      return sequencer_index_;
    case sequencer_data_port:
      return sequencer_[sequencer_index_];
    case segment_select_port:
      return segment_select_;
    case input_status_port:
      // The beam is in its vertical retrace for a few reads in every sixteen,
      // so loops that wait for either edge of the retrace end.
      ++status_reads_;
      // The counter is incremented first, so reads 1 to 3 report retrace, reads 4 to 15 do not,
      // and reads 16 to 19 report it again.
      return (status_reads_ % 16) < 4 ? retrace_bit : 0;
    default:
      return 0xFF;
  }
}

void vga_hardware::window_write(std::uint16_t offset, std::uint8_t value) {
  // With segment select 0x0A the write bank is 2, so offset 0x10 reaches address 2 * 65536 + 16 =
  // 131088; bank 7 at offset 0xFFFF is 524287, still inside memory.
  memory_[static_cast<std::uint32_t>(write_bank()) * window_size + offset] = value;
}

std::uint8_t vga_hardware::window_read(std::uint16_t offset) const {
  return memory_[static_cast<std::uint32_t>(read_bank()) * window_size + offset];
}

void vga_hardware::clear_memory() { std::fill(memory_.begin(), memory_.end(), 0); }

void vga_hardware::set_dac_entry(int index, std::uint8_t red, std::uint8_t green,
                                 std::uint8_t blue) {
  dac_[index & 0xFF] = {static_cast<std::uint8_t>(red & 0x3F),
                        static_cast<std::uint8_t>(green & 0x3F),
                        static_cast<std::uint8_t>(blue & 0x3F)};
}
