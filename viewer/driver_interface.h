#pragma once

#include <array>
#include <cstdint>
#include <span>

// How the graphics layer and a display driver talk: the driver's single
// entry takes an even function code and the call's arguments, and gives its
// results back in a reply.

enum driver_function : std::uint16_t {
  fn_status_query = 0x00,
  fn_mode_set = 0x02,
  fn_clear = 0x04,
  fn_leave_graphics = 0x06,
  fn_move = 0x08,
  fn_line_to = 0x0A,
  fn_line = 0x0C,
  fn_bar = 0x12,
  fn_palette = 0x1A,
  fn_whole_palette = 0x1C,
  fn_colour = 0x1E,
  fn_fill_style = 0x20,
  fn_line_style = 0x22,
  fn_text_style = 0x24,
  fn_text = 0x26,
  fn_text_size = 0x28,
  fn_flood_fill = 0x2C,
  fn_get_pixel = 0x2E,
  fn_put_pixel = 0x30,
  fn_bitmap_utilities = 0x32,
  fn_save_image = 0x34,
  fn_restore_image = 0x36,
  fn_set_clip = 0x38,
  fn_colour_query = 0x3A,
};

inline constexpr int driver_function_count = 30;

struct driver_call {
  // Numeric arguments in the order the function lists them.
  std::array<std::int16_t, 4> arg{};
  // Characters, a user fill pattern or an image to put back.
  std::span<const std::uint8_t> bytes;
  // An image buffer to fill, or for the mode set the graphics layer's
  // device block, whose information record starts at arg[0].
  std::span<std::uint8_t> buffer;
};

class bgi_driver;
using bitmap_utility = std::int16_t (*)(bgi_driver& driver, std::int16_t argument);
using bitmap_utility_table = std::array<bitmap_utility, 16>;

struct driver_reply {
  std::array<std::int16_t, 2> value{};
  // A mode name, a status record or the colour settings.
  std::span<const std::uint8_t> bytes;
  const bitmap_utility_table* utilities = nullptr;
};

inline constexpr std::size_t driver_header_size = 0xA0;
inline constexpr std::size_t status_record_size = 20;
// Bytes of the status record the mode set copies back to the graphics layer.
inline constexpr std::size_t status_copy_size = 19;

// A driver image: its header as laid out in the file format, and its code,
// reached through the one entry.
class bgi_driver {
 public:
  virtual ~bgi_driver() = default;
  virtual std::span<const std::uint8_t, driver_header_size> header() const = 0;
  virtual driver_reply entry(std::uint16_t function, const driver_call& call) = 0;
};
