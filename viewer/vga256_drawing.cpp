#include <cstdint>
#include <cstdlib>

#include "viewer/font8x8.h"
#include "viewer/vga256_driver.h"

namespace {

constexpr std::uint8_t bank_size_bit = 0x40;  // 64 KB banks

struct pixel_address {
  std::uint16_t bank;
  std::uint16_t offset;
};

// Byte y * width + x of the picture as a 32-bit number: the upper half is
// the bank, the lower half the offset in the window. Positions are not
// checked; coordinates are taken as 16-bit words, as the registers hold them.
pixel_address address_of(const vga256_variables& v, std::int32_t x, std::int32_t y) {
  const std::uint32_t position =
      static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) * v.screen_width +
      static_cast<std::uint16_t>(x);
  return {static_cast<std::uint16_t>(position >> 16), static_cast<std::uint16_t>(position)};
}

// The register is 8 bits wide: a bank beyond 7 spills into the read field
// and wraps, as on the card.
std::uint8_t write_bank_select(std::uint32_t bank) {
  return static_cast<std::uint8_t>(bank | bank_size_bit);
}

std::uint8_t read_write_bank_select(std::uint32_t bank) {
  return static_cast<std::uint8_t>(bank | bank << 3 | bank_size_bit);
}

// Saves the select register on construction and puts it back at the end, so
// the BIOS and the graphics layer find it as they left it.
class select_register_guard {
 public:
  explicit select_register_guard(vga256_driver& driver) : driver_(driver) {
    driver_.variables.saved_select = driver_.hardware().in_port(vga_hardware::segment_select_port);
  }
  ~select_register_guard() {
    driver_.hardware().out_port(vga_hardware::segment_select_port, driver_.variables.saved_select);
  }
  select_register_guard(const select_register_guard&) = delete;
  select_register_guard& operator=(const select_register_guard&) = delete;

 private:
  vga256_driver& driver_;
};

void select(vga256_driver& driver, std::uint8_t value) {
  driver.hardware().out_port(vga_hardware::segment_select_port, value);
}

// Selects a bank for both reading and writing unless it is already the one
// last selected.
void select_bank(vga256_driver& driver, std::uint16_t bank) {
  if (driver.variables.last_bank == bank) return;
  driver.variables.last_bank = bank;
  select(driver, read_write_bank_select(bank));
}

// Above any bank a 16-bit position can reach.
constexpr std::uint16_t no_bank = 0xFFFF;

// The window offset of (x, y), its bank selected for reading and writing.
std::uint16_t banked_offset(vga256_driver& driver, std::int32_t x, std::int32_t y) {
  const pixel_address at = address_of(driver.variables, x, y);
  select_bank(driver, at.bank);
  return at.offset;
}

// Zeroes the first bytes of the window, in the bank selected for writing.
void zero_window(vga_hardware& hardware, std::uint32_t bytes) {
  for (std::uint32_t offset = 0; offset < bytes; ++offset) {
    hardware.window_write(static_cast<std::uint16_t>(offset), 0);
  }
}

void store_byte(vga256_driver& driver, std::int32_t x, std::int32_t y, std::uint8_t colour) {
  const pixel_address at = address_of(driver.variables, x, y);
  select(driver, write_bank_select(at.bank));
  driver.hardware().window_write(at.offset, colour);
}

void draw_line_point(vga256_driver& driver, std::int32_t x, std::int32_t y) {
  const pixel_address at = address_of(driver.variables, x, y);
  select(driver, read_write_bank_select(at.bank));
  vga_hardware& hardware = driver.hardware();
  std::uint8_t value = driver.variables.drawing_colour();
  if (driver.variables.write_mode != 0) value ^= hardware.window_read(at.offset);
  hardware.window_write(at.offset, value);
}

// Bresenham from (x1, y1) to (x2, y2), x never decreasing, each point drawn
// when the bit rotated out of the top of the line pattern is 1.
void draw_line(vga256_driver& driver, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2) {
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const std::int32_t dx = x2 - x1;
  const std::int32_t dy = y2 - y1;
  const std::int32_t step_y = dy < 0 ? -1 : 1;
  const std::int32_t extent_y = std::abs(dy);
  const bool along_x = dx >= extent_y;
  const std::int32_t longer = along_x ? dx : extent_y;
  const std::int32_t shorter = along_x ? extent_y : dx;
  std::int32_t error = (!along_x && dy < 0) ? -((extent_y + 1) / 2) : -(longer / 2);
  std::uint16_t pattern = driver.variables.line_pattern;
  std::int32_t x = x1;
  std::int32_t y = y1;
  select_register_guard guard(driver);
  for (std::int32_t point = 0; point <= longer; ++point) {
    const bool top_bit = (pattern & 0x8000) != 0;
    pattern = static_cast<std::uint16_t>(pattern << 1 | (top_bit ? 1 : 0));
    if (top_bit) draw_line_point(driver, x, y);
    if (along_x) {
      ++x;
    } else {
      y += step_y;
    }
    error += shorter;
    if (error >= 0) {
      if (along_x) {
        y += step_y;
      } else {
        ++x;
      }
      error -= longer;
    }
  }
}

void draw_glyph(vga256_driver& driver, const std::array<std::uint8_t, 8>& glyph, std::int32_t left,
                std::int32_t top) {
  const std::int32_t mag_x = driver.variables.magnification_x;
  const std::int32_t mag_y = driver.variables.magnification_y;
  const std::uint8_t colour = driver.variables.drawing_colour();
  for (std::int32_t row = 0; row < 8; ++row) {
    for (std::int32_t repeat_y = 0; repeat_y < mag_y; ++repeat_y) {
      const std::int32_t y = top + row * mag_y + repeat_y;
      for (std::int32_t bit = 0; bit < 8; ++bit) {
        if ((glyph[row] & (0x80 >> bit)) == 0) continue;
        for (std::int32_t repeat_x = 0; repeat_x < mag_x; ++repeat_x) {
          store_byte(driver, left + bit * mag_x + repeat_x, y, colour);
        }
      }
    }
  }
}

std::uint8_t combine(std::int16_t operation, std::uint8_t screen, std::uint8_t image) {
  switch (operation) {
    case 0:
      return image;
    case 1:
      return screen ^ image;
    case 2:
      return screen | image;
    case 3:
      return screen & image;
    default:
      return static_cast<std::uint8_t>(~image);
  }
}

std::uint32_t image_extent(std::span<const std::uint8_t> image, std::size_t at) {
  return (static_cast<std::uint32_t>(image[at]) | static_cast<std::uint32_t>(image[at + 1]) << 8) +
         1;
}

constexpr std::size_t image_header_size = 4;

// Walks the rectangle of an image buffer row by row, stopping where the
// buffer ends.
template <typename Visit>
void for_each_image_byte(std::span<const std::uint8_t> image, Visit visit) {
  if (image.size() < image_header_size) return;
  const std::uint32_t width = image_extent(image, 0);
  const std::uint32_t height = image_extent(image, 2);
  std::size_t index = image_header_size;
  for (std::uint32_t row = 0; row < height; ++row) {
    for (std::uint32_t column = 0; column < width; ++column) {
      if (index >= image.size()) return;
      visit(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row), index++);
    }
  }
}

}  // namespace

namespace vga256 {

void wait_until_no_retrace(vga_hardware& hardware) {
  while ((hardware.in_port(vga_hardware::input_status_port) & vga_hardware::retrace_bit) != 0) {
  }
}

driver_reply clear(vga256_driver& driver, const driver_call&) {
  vga256_variables& v = driver.variables;
  vga_hardware& hardware = driver.hardware();
  v.last_bank = no_bank;
  if (v.current_mode == 0) {
    zero_window(hardware, 64000);
    return {};
  }
  // Blank the screen while the banks are written, starting at a retrace.
  hardware.out_port(vga_hardware::sequencer_index_port, 1);
  const std::uint8_t clocking = hardware.in_port(vga_hardware::sequencer_data_port);
  hardware.out_port(vga_hardware::sequencer_data_port, clocking | vga_hardware::screen_off_bit);
  wait_until_no_retrace(hardware);
  while ((hardware.in_port(vga_hardware::input_status_port) & vga_hardware::retrace_bit) == 0) {
  }
  {
    select_register_guard guard(driver);
    const std::uint32_t total = static_cast<std::uint32_t>(v.screen_width) * v.screen_height;
    const std::uint32_t full_banks = total / vga_hardware::window_size;
    for (std::uint32_t bank = 0; bank < full_banks; ++bank) {
      select(driver, write_bank_select(bank));
      zero_window(hardware, vga_hardware::window_size);
    }
    select(driver, write_bank_select(full_banks));
    zero_window(hardware, total % vga_hardware::window_size);
  }
  hardware.out_port(vga_hardware::sequencer_index_port, 1);
  hardware.out_port(vga_hardware::sequencer_data_port, clocking);
  return {};
}

driver_reply line_to(vga256_driver& driver, const driver_call& call) {
  vga256_variables& v = driver.variables;
  draw_line(driver, v.position_x, v.position_y, call.arg[0], call.arg[1]);
  v.position_x = call.arg[0];
  v.position_y = call.arg[1];
  return {};
}

driver_reply line(vga256_driver& driver, const driver_call& call) {
  draw_line(driver, call.arg[0], call.arg[1], call.arg[2], call.arg[3]);
  return {};
}

// The fill pattern is fixed to the screen: pixel (x, y) takes bit
// (7 - x mod 8) of pattern row (y mod 8), whatever the bar's corners.
driver_reply bar(vga256_driver& driver, const driver_call& call) {
  std::int32_t x1 = call.arg[0], y1 = call.arg[1], x2 = call.arg[2], y2 = call.arg[3];
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  vga256_variables& v = driver.variables;
  select_register_guard guard(driver);
  v.last_bank = no_bank;
  for (std::int32_t y = y1; y <= y2; ++y) {
    const std::uint8_t pattern_row = v.fill_pattern[static_cast<std::uint32_t>(y) & 7];
    for (std::int32_t x = x1; x <= x2; ++x) {
      const bool set = (pattern_row & (0x80 >> (static_cast<std::uint32_t>(x) & 7))) != 0;
      driver.hardware().window_write(banked_offset(driver, x, y), set ? v.fill_colour() : 0);
    }
  }
  return {};
}

driver_reply text(vga256_driver& driver, const driver_call& call) {
  vga256_variables& v = driver.variables;
  select_register_guard guard(driver);
  for (std::uint8_t code : call.bytes) {
    if (code >= first_glyph_code && code < first_glyph_code + font_glyph_count) {
      draw_glyph(driver, font8x8[code - first_glyph_code], v.position_x, v.position_y);
    }
    v.position_x = static_cast<std::int16_t>(v.position_x + 8 * v.magnification_x);
  }
  return {};
}

driver_reply get_pixel(vga256_driver& driver, const driver_call& call) {
  select_register_guard guard(driver);
  const pixel_address at = address_of(driver.variables, call.arg[0], call.arg[1]);
  select(driver, read_write_bank_select(at.bank));
  driver_reply reply;
  reply.value[0] = driver.hardware().window_read(at.offset);
  return reply;
}

driver_reply put_pixel(vga256_driver& driver, const driver_call& call) {
  select_register_guard guard(driver);
  store_byte(driver, call.arg[0], call.arg[1], static_cast<std::uint8_t>(call.arg[2]));
  return {};
}

driver_reply save_image(vga256_driver& driver, const driver_call& call) {
  const std::int32_t left = call.arg[0], top = call.arg[1];
  select_register_guard guard(driver);
  driver.variables.last_bank = no_bank;
  for_each_image_byte(call.buffer, [&](std::int32_t column, std::int32_t row, std::size_t index) {
    const std::uint16_t offset = banked_offset(driver, left + column, top + row);
    call.buffer[index] = driver.hardware().window_read(offset);
  });
  return {};
}

driver_reply restore_image(vga256_driver& driver, const driver_call& call) {
  const std::int16_t operation = call.arg[0];
  const std::int32_t left = call.arg[1], top = call.arg[2];
  select_register_guard guard(driver);
  driver.variables.last_bank = no_bank;
  for_each_image_byte(call.bytes, [&](std::int32_t column, std::int32_t row, std::size_t index) {
    const std::uint16_t offset = banked_offset(driver, left + column, top + row);
    vga_hardware& hardware = driver.hardware();
    hardware.window_write(offset,
                          combine(operation, hardware.window_read(offset), call.bytes[index]));
  });
  return {};
}

}  // namespace vga256
