/*
 * Implements the driver's entry: a function code picks one routine from a table, and each routine
 * reads or updates the shared vga256_variables. The status query's selecting sub-function stores
 * current_mode. mode_set then uses whichever mode was last selected (0 at first) to set the BIOS
 * mode, screen size and clip. Colour and style calls store settings that the drawing routines read
 * later. The header image is built once, at construction.
 */
#include "viewer/vga256_driver.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "viewer/vga256_modes.h"

namespace {

constexpr std::uint16_t header_size = 0x00A0;
constexpr std::uint16_t driver_number = 2;
constexpr std::uint16_t module_size = 0x0DFD;
constexpr std::uint8_t driver_version = 2;
constexpr std::uint8_t driver_revision = 0;
constexpr std::uint8_t lowest_kernel_version = 1;
constexpr std::uint8_t lowest_kernel_revision = 1;
constexpr std::string_view driver_name = "VGA256";
constexpr std::string_view description =
    "Orchid Designer VGA 256 colour BGI driver, rawview devs, 1991";
// The text field is 64 bytes and ends in CR LF; a longer text would lose its
// tail, the date.
constexpr std::size_t description_field = 64;
// The description plus CR LF must fit in the 64-byte text field at 0x04 to 0x43.
static_assert(description.size() + 2 <= description_field);

// Little-endian: 0x0DFD is stored as 0xFD, then 0x0D.
void put_word(std::array<std::uint8_t, driver_header_size>& image, std::size_t at,
              std::uint16_t value) {
  image[at] = static_cast<std::uint8_t>(value & 0xFF);
  image[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::array<std::uint8_t, driver_header_size> build_header() {
  std::array<std::uint8_t, driver_header_size> image{};
  image[0] = 'p';
  image[1] = 'k';
  image[2] = 0x08;
  image[3] = 0x08;
  // 64 bytes of text, padded with blanks and ended by CR LF.
  std::fill(image.begin() + 0x04, image.begin() + 0x42, ' ');
  // Blanks fill 0x04 to 0x41 first, so whatever follows the description stays padded up to the CR
  // LF.
  std::copy(description.begin(), description.end(), image.begin() + 0x04);
  image[0x42] = '\r';
  image[0x43] = '\n';
  image[0x47] = 0x1A;
  put_word(image, 0x80, header_size);
  put_word(image, 0x82, driver_number);
  put_word(image, 0x84, module_size);
  image[0x86] = driver_version;
  image[0x87] = driver_revision;
  image[0x88] = lowest_kernel_version;
  image[0x89] = lowest_kernel_revision;
  // Repeats the ten bytes at 0x80 to 0x89 at 0x49; it must follow the stores above, or it would
  // copy zeros.
  std::copy_n(image.begin() + 0x80, 10, image.begin() + 0x49);
  // The name is stored as a length byte, 6, followed by its characters from 0x8B.
  image[0x8A] = static_cast<std::uint8_t>(driver_name.size());
  std::copy(driver_name.begin(), driver_name.end(), image.begin() + 0x8B);
  return image;
}

driver_reply no_operation(vga256_driver&, const driver_call&) { return {}; }

driver_reply status_query(vga256_driver& driver, const driver_call& call) {
  driver_reply reply;
  const std::int16_t sub_function = call.arg[0];
  // Sub-function 1 returns the mode count and 2 the 11 name characters after the leading 13; any
  // other value selects a mode and returns its status record.
  if (sub_function == 1) {
    reply.value[0] = vga256_mode_count;
  } else if (sub_function == 2) {
    const vga256_mode& mode = vga256_mode_entry(call.arg[1]);
    reply.bytes = std::span<const std::uint8_t>(mode.stored_name).subspan(1, 11);
  } else {
    // The only place current_mode changes; arg[1] is folded first, so a request for 5 selects mode
    // 2.
    driver.variables.current_mode = static_cast<std::uint16_t>(vga256_mode_number(call.arg[1]));
    reply.bytes = vga256_mode_entry(driver.variables.current_mode).status;
  }
  return reply;
}

driver_reply mode_set(vga256_driver& driver, const driver_call& call) {
  vga256_variables& v = driver.variables;
  const vga256_mode& mode = vga256_mode_entry(v.current_mode);
  driver.bios().set_mode(mode.bios_mode);
  // Width and height are the highest coordinates plus one, so 639 gives 640; the drawing routines
  // compute byte addresses from screen_width.
  v.screen_width = static_cast<std::uint16_t>(mode.highest_x() + 1);
  v.screen_height = static_cast<std::uint16_t>(mode.highest_y() + 1);
  // The graphics layer keeps its copy of the status record just before its
  // information record; refresh it so it sees the new resolution.
  const std::size_t info = static_cast<std::uint16_t>(call.arg[0]);
  if (info >= status_copy_size && info <= call.buffer.size()) {
    std::copy_n(mode.status.begin(), status_copy_size,
                call.buffer.begin() + static_cast<std::ptrdiff_t>(info - status_copy_size));
  }
  // The clip window becomes the whole screen, for example 0, 0, 799, 599 for mode 2.
  v.clip = {0, 0, static_cast<std::int16_t>(mode.highest_x()),
            static_cast<std::int16_t>(mode.highest_y())};
  driver.bios().set_color_register(255, 0xFF, 0xFF, 0xFF);
  return {};
}

driver_reply move(vga256_driver& driver, const driver_call& call) {
  driver.variables.position_x = call.arg[0];
  driver.variables.position_y = call.arg[1];
  return {};
}

driver_reply palette(vga256_driver& driver, const driver_call& call) {
  const auto index = static_cast<std::uint16_t>(call.arg[0]);
  const auto colour = static_cast<std::uint8_t>(call.arg[1]);
  // With bit 15 clear, the palette register named by the low byte gets arg[1]. With bits 15 and 14
  // set, arg[1] becomes the background colour and palette register 0. With bit 15 alone, the DAC
  // register named by the low byte gets arg[1] to arg[3] as red, green and blue; 0x8005 loads
  // register 5.
  if ((index & 0x8000) == 0) {
    driver.bios().set_palette_register(static_cast<std::uint8_t>(index), colour);
  } else if ((index & 0x4000) != 0) {
    driver.variables.colours[2] = colour;
    driver.bios().set_palette_register(0, colour);
  } else {
    vga_hardware& hardware = driver.hardware();
    vga256::wait_until_no_retrace(hardware);
    hardware.out_port(vga_hardware::dac_write_index_port, static_cast<std::uint8_t>(index));
    for (int component = 1; component <= 3; ++component) {
      hardware.out_port(vga_hardware::dac_data_port,
                        static_cast<std::uint8_t>(call.arg[component]));
    }
  }
  return {};
}

driver_reply colour(vga256_driver& driver, const driver_call& call) {
  // Only the drawing and fill colours are set here; the background colour comes from the palette
  // call.
  driver.variables.colours[0] = static_cast<std::uint8_t>(call.arg[0]);
  driver.variables.colours[1] = static_cast<std::uint8_t>(call.arg[1]);
  return {};
}

constexpr std::array<std::array<std::uint8_t, 8>, 12> fill_patterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x08, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
}};

constexpr std::array<std::uint16_t, 4> line_patterns = {0xFFFF, 0x9999, 0x8FF1, 0xC3C3};
constexpr std::int16_t user_fill = -1;
constexpr std::int16_t user_line_style = 4;

// Pattern and style numbers outside the tables leave the setting as it was
// rather than reading past them.
driver_reply fill_style(vga256_driver& driver, const driver_call& call) {
  const std::int16_t number = call.arg[0];
  // A user pattern comes from the first 8 bytes of call.bytes and is ignored if fewer arrive.
  if (number == user_fill) {
    if (call.bytes.size() >= 8)
      std::copy_n(call.bytes.begin(), 8, driver.variables.fill_pattern.begin());
  } else if (number >= 0 && number < static_cast<std::int16_t>(fill_patterns.size())) {
    driver.variables.fill_pattern = fill_patterns[number];
  }
  return {};
}

driver_reply line_style(vga256_driver& driver, const driver_call& call) {
  const std::int16_t style = call.arg[0];
  // Style 4 takes arg[1] itself as the 16-bit pattern, which is drawn from its top bit down.
  if (style == user_line_style) {
    driver.variables.line_pattern = static_cast<std::uint16_t>(call.arg[1]);
  } else if (style >= 0 && style < static_cast<std::int16_t>(line_patterns.size())) {
    driver.variables.line_pattern = line_patterns[style];
  }
  return {};
}

driver_reply text_style(vga256_driver& driver, const driver_call& call) {
  const auto width = static_cast<std::uint16_t>(call.arg[2]);
  const auto height = static_cast<std::uint16_t>(call.arg[3]);
  // Integer division: a width of 20 gives 2, so text_size reports 16. Below 8 the magnification is
  // 0, and text then draws nothing and stays in place.
  driver.variables.magnification_x = width / 8;
  driver.variables.magnification_y = height / 8;
  driver_reply reply;
  // Echoes the requested sizes, not the rounded ones that text_size reports.
  reply.value = {call.arg[2], call.arg[3]};
  return reply;
}

driver_reply text_size(vga256_driver& driver, const driver_call&) {
  driver_reply reply;
  reply.value = {static_cast<std::int16_t>(8 * driver.variables.magnification_x),
                 static_cast<std::int16_t>(8 * driver.variables.magnification_y)};
  return reply;
}

std::int16_t return_at_once(bgi_driver&, std::int16_t) { return 0; }
std::int16_t return_eight(bgi_driver&, std::int16_t) { return 8; }
std::int16_t set_write_mode(bgi_driver& driver, std::int16_t mode) {
  // Only the low three bits are kept, so 9 stores 1; any nonzero mode makes line points XOR with
  // the screen.
  static_cast<vga256_driver&>(driver).variables.write_mode = static_cast<std::uint8_t>(mode & 0x07);
  return 0;
}

// clang-format off
constexpr bitmap_utility_table bitmap_utilities = {
    return_at_once, return_at_once, return_at_once, return_eight,
    return_eight,   return_at_once, return_at_once, set_write_mode,
    return_at_once, return_at_once, return_at_once, return_at_once,
    return_at_once, return_at_once, return_at_once, return_at_once,
};
// clang-format on

driver_reply bitmap_utility_address(vga256_driver&, const driver_call&) {
  driver_reply reply;
  // Points at a namespace-scope table, which lives as long as the program.
  reply.utilities = &bitmap_utilities;
  return reply;
}

driver_reply set_clip(vga256_driver& driver, const driver_call& call) {
  driver.variables.clip = call.arg;
  return {};
}

driver_reply colour_query(vga256_driver& driver, const driver_call& call) {
  driver_reply reply;
  // An arg[0] of 1 returns the three colour bytes in their stored order; any other value returns
  // 255 in both words.
  if (call.arg[0] == 1) {
    reply.bytes = driver.variables.colours;
  } else {
    reply.value = {255, 255};
  }
  return reply;
}

// One routine per even function code, 0x00 to 0x3A.
constexpr std::array<vga256::routine, driver_function_count> function_table = {
    status_query,
    mode_set,
    vga256::clear,
    no_operation,
    move,
    vga256::line_to,
    vga256::line,
    no_operation,
    no_operation,
    vga256::bar,
    no_operation,
    no_operation,
    no_operation,
    palette,
    no_operation,
    colour,
    fill_style,
    line_style,
    text_style,
    vga256::text,
    text_size,
    no_operation,
    no_operation,
    vga256::get_pixel,
    vga256::put_pixel,
    bitmap_utility_address,
    vga256::save_image,
    vga256::restore_image,
    set_clip,
    colour_query,
};

}  // namespace

// header() returns a view of header_, which stays valid as long as the driver does.
vga256_driver::vga256_driver(video_bios& bios) : bios_(bios), header_(build_header()) {}

std::span<const std::uint8_t, driver_header_size> vga256_driver::header() const { return header_; }

driver_reply vga256_driver::entry(std::uint16_t function, const driver_call& call) {
  // Codes the table does not hold do nothing.
  if ((function & 1) != 0 || function / 2 >= function_table.size()) return {};
  // Codes are even, so function / 2 is the table index: 0x12 reaches bar and 0x00 the status
  // query.
  return function_table[function / 2](*this, call);
}
