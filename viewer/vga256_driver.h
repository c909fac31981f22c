#pragma once

#include <array>
#include <cstdint>

#include "viewer/driver_interface.h"
#include "viewer/video_bios.h"

// The variables of the VGA256 driver; they live in the driver image and keep
// their values from call to call.
struct vga256_variables {
  std::uint16_t current_mode = 0;
  std::uint16_t screen_width = 0;
  std::uint16_t screen_height = 0;
  // Drawing, fill and background colour, in this order: the colour query
  // hands these bytes to the graphics layer as the driver's colour settings.
  std::array<std::uint8_t, 3> colours{};
  std::uint8_t write_mode = 0;
  std::int16_t position_x = 0;
  std::int16_t position_y = 0;
  std::uint16_t line_pattern = 0;
  std::array<std::uint8_t, 8> fill_pattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::uint16_t magnification_x = 0;
  std::uint16_t magnification_y = 0;
  std::array<std::int16_t, 4> clip{};
  std::uint16_t last_bank = 0;
  std::uint8_t saved_select = 0;

  std::uint8_t drawing_colour() const { return colours[0]; }
  std::uint8_t fill_colour() const { return colours[1]; }
  std::uint8_t background_colour() const { return colours[2]; }
};

// 256-colour driver for the standard VGA mode 0x13 and the Orchid Designer
// VGA's 640 x 480 and 800 x 600 modes, whose pictures are reached through
// the card's 64 KB banks.
class vga256_driver : public bgi_driver {
 public:
  explicit vga256_driver(video_bios& bios);

  std::span<const std::uint8_t, driver_header_size> header() const override;
  driver_reply entry(std::uint16_t function, const driver_call& call) override;

  video_bios& bios() { return bios_; }
  vga_hardware& hardware() { return bios_.hardware(); }

  vga256_variables variables;

 private:
  video_bios& bios_;
  std::array<std::uint8_t, driver_header_size> header_;
};

// The routines of the entry's function table; each takes the driver whose
// variables it works on.
namespace vga256 {
using routine = driver_reply (*)(vga256_driver& driver, const driver_call& call);

driver_reply clear(vga256_driver& driver, const driver_call& call);
driver_reply line_to(vga256_driver& driver, const driver_call& call);
driver_reply line(vga256_driver& driver, const driver_call& call);
driver_reply bar(vga256_driver& driver, const driver_call& call);
driver_reply text(vga256_driver& driver, const driver_call& call);
driver_reply get_pixel(vga256_driver& driver, const driver_call& call);
driver_reply put_pixel(vga256_driver& driver, const driver_call& call);
driver_reply save_image(vga256_driver& driver, const driver_call& call);
driver_reply restore_image(vga256_driver& driver, const driver_call& call);

// Returns once the card is not in its vertical retrace.
void wait_until_no_retrace(vga_hardware& hardware);
}  // namespace vga256
