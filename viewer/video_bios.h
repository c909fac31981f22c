#pragma once

#include <cstdint>
#include <span>

#include "viewer/vga_hardware.h"

// Told about every mode switch, before the screen is cleared and after the
// new mode is in place.
class mode_observer {
 public:
  virtual ~mode_observer() = default;
  virtual void before_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) = 0;
  virtual void after_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) = 0;
};

struct mode_geometry {
  int width = 0;
  int height = 0;
};

// Graphics modes the BIOS of the card knows, with their resolutions; text
// modes and unknown numbers give 0 by 0.
mode_geometry graphics_mode_geometry(std::uint8_t video_mode);

inline constexpr std::uint8_t text_mode = 0x03;

// The video BIOS services (interrupt 0x10) used by the display driver and
// the graphics layer.
class video_bios {
 public:
  explicit video_bios(vga_hardware& hardware) : hardware_(hardware) {}

  vga_hardware& hardware() { return hardware_; }
  void set_observer(mode_observer* observer) { observer_ = observer; }

  // Function 0x00: text mode 0x03 or one of the graphics modes 0x13, 0x2E,
  // 0x30; the screen is cleared and the colour registers get their default
  // values. Other numbers leave the display as it is.
  void set_mode(std::uint8_t mode);
  // Function 0x0F.
  std::uint8_t current_mode() const { return hardware_.video_mode; }
  // Function 0x1000.
  void set_palette_register(std::uint8_t index, std::uint8_t value);
  // Function 0x1010.
  void set_color_register(std::uint8_t index, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue);
  // Function 0x1012: count registers from first, three bytes each.
  void set_color_block(std::uint8_t first, int count, std::span<const std::uint8_t> table);

  struct display_combination {
    std::uint8_t function_result;  // 0x1A when the function is supported
    std::uint8_t active_display;
    std::uint8_t inactive_display;
  };
  // Function 0x1A00.
  display_combination read_display_combination() const;

 private:
  vga_hardware& hardware_;
  mode_observer* observer_ = nullptr;
};
