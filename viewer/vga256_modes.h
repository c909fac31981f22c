#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "viewer/driver_interface.h"

// The three 256-colour modes of the VGA256 driver.
struct vga256_mode {
  // Byte 13, the 11 characters of the name, a zero byte.
  std::array<std::uint8_t, 13> stored_name;
  std::uint8_t bios_mode;
  // Status record in the graphics layer's format.
  std::array<std::uint8_t, status_record_size> status;

  std::string_view name() const {
    return {reinterpret_cast<const char*>(stored_name.data()) + 1, 11};
  }
  int highest_x() const { return status[2] | status[3] << 8; }
  int highest_y() const { return status[4] | status[5] << 8; }
};

inline constexpr int vga256_mode_count = 3;

const vga256_mode& vga256_mode_entry(int mode);

// Mode 0 and 1 are themselves; any other number is mode 2.
int vga256_mode_number(std::int16_t requested);
