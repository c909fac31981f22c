/*
 * A BGI-style graphics layer: it keeps a table of installed drivers and hands every request to the
 * active driver's entry. The calls must come in order. installuserdriver gives a name and a detect
 * routine, and registerfarbgidriver binds a carried image to that name. initgraph then picks the
 * driver, optionally by detection, checks the mode, saves the BIOS video mode and enters the
 * graphics mode, after which drawing calls follow and restorecrtmode returns to the saved mode.
 * Errors wait in result_ until graphresult hands them out once. The device block holds the
 * driver's status record copy followed by the information record the mode set fills in.
 */
#include "viewer/graphics_kernel.h"

#include <algorithm>
#include <cctype>

#include "viewer/program_exit.h"

namespace {

constexpr std::size_t max_installed_drivers = 10;
constexpr std::size_t name_offset = 0x8B;
constexpr std::size_t version_offset = 0x86;
constexpr std::size_t lowest_kernel_version_offset = 0x88;
constexpr std::uint8_t kernel_version = 1;
constexpr std::uint8_t oldest_driver_version = 2;

// Names compare as 8 upper-case, zero-padded bytes, so "vga256" matches "VGA256" and longer names
// are cut to 8 characters.
std::array<char, 8> padded_name(std::string_view name) {
  std::array<char, 8> padded{};
  for (std::size_t i = 0; i < padded.size() && i < name.size(); ++i) {
    padded[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return padded;
}

// Reads a little-endian 16-bit word.
int word_at(const std::array<std::uint8_t, graphics_kernel::info_record_offset + 32>& block,
            std::size_t at) {
  return block[at] | block[at + 1] << 8;
}

}  // namespace

// Installing a known name again only replaces its detect routine and keeps its number. Numbers are
// 1-based table positions, and an eleventh distinct name gives graph_error.
int graphics_kernel::installuserdriver(std::string_view name, detect_routine detect) {
  const std::array<char, 8> wanted = padded_name(name);
  for (std::size_t i = 0; i < drivers_.size(); ++i) {
    if (drivers_[i].name == wanted) {
      drivers_[i].detect = detect;
      return static_cast<int>(i) + 1;
    }
  }
  if (drivers_.size() >= max_installed_drivers) return result_ = graph_error;
  drivers_.push_back({wanted, detect, nullptr});
  return static_cast<int>(drivers_.size());
}

// The header is refused unless it starts with 'p' 'k', has a driver version of at least 2 and
// needs no kernel newer than 1. Its 8 name bytes are compared as they stand, so they must already
// be upper-case and zero-padded to match an installed name. Only a pointer to the image is kept.
int graphics_kernel::registerfarbgidriver(bgi_driver& image) {
  const auto header = image.header();
  if (header[0] != 'p' || header[1] != 'k' || header[version_offset] < oldest_driver_version ||
      header[lowest_kernel_version_offset] > kernel_version) {
    return result_ = graph_invalid_driver;
  }
  std::array<char, 8> name{};
  std::copy_n(header.begin() + name_offset, name.size(), name.begin());
  for (std::size_t i = 0; i < drivers_.size(); ++i) {
    if (drivers_[i].name == name) {
      drivers_[i].image = &image;
      return static_cast<int>(i) + 1;
    }
  }
  return result_ = graph_invalid_driver;
}

void graphics_kernel::initgraph(int& driver, int& mode, std::string_view) {
  // The first installed driver whose detect routine returns a non-negative mode wins, and its
  // 1-based position becomes the driver number.
  if (driver == detect_driver) {
    driver = graph_not_detected;
    for (std::size_t i = 0; i < drivers_.size(); ++i) {
      if (drivers_[i].detect == nullptr) continue;
      const std::int16_t detected = drivers_[i].detect(bios_);
      if (detected >= 0) {
        driver = static_cast<int>(i) + 1;
        mode = detected;
        break;
      }
    }
    if (driver < 0) {
      result_ = graph_not_detected;
      return;
    }
  }
  // This covers a number out of range as well as a name that was installed but never given an
  // image.
  if (driver < 1 || static_cast<std::size_t>(driver) > drivers_.size() ||
      drivers_[driver - 1].image == nullptr) {
    // Only drivers the program carries can be used; none is read from disk.
    result_ = graph_file_not_found;
    driver = graph_file_not_found;
    return;
  }
  // has_mode queries the active driver, so active_ must be set before the check; a bad mode clears
  // it again.
  active_ = drivers_[driver - 1].image;
  if (!has_mode(mode)) {
    result_ = graph_invalid_mode;
    active_ = nullptr;
    return;
  }
  // The mode is saved only on the first initialisation, so calling initgraph again does not record
  // a graphics mode as the one to return to.
  if (!initialized_) saved_video_mode_ = bios_.current_mode();
  // The colour query's second value is the highest colour, which set_defaults uses as the drawing
  // colour.
  max_colour_ = call(fn_colour_query, 0).value[1];
  enter_mode(mode);
  initialized_ = true;
  result_ = graph_ok;
}

void graphics_kernel::setgraphmode(int mode) {
  if (!initialized_) {
    result_ = graph_no_init;
    return;
  }
  if (!has_mode(mode)) {
    result_ = graph_invalid_mode;
    return;
  }
  enter_mode(mode);
}

void graphics_kernel::putpixel(int x, int y, int colour) {
  require_graphics();
  call(fn_put_pixel, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
       static_cast<std::int16_t>(colour));
}

void graphics_kernel::outtextxy(int x, int y, std::string_view text) {
  require_graphics();
  call(fn_move, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  driver_call characters;
  characters.bytes = {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  call(fn_text, characters);
}

void graphics_kernel::restorecrtmode() {
  if (!initialized_) return;
  call(fn_leave_graphics);
  bios_.set_mode(saved_video_mode_);
}

// Reading the result clears it, so each error is reported once.
int graphics_kernel::graphresult() {
  const int result = result_;
  result_ = graph_ok;
  return result;
}

// Both limits are words read from the status record bytes that enter_mode copied to the start of
// the device block.
int graphics_kernel::getmaxx() const { return word_at(device_block_, 2); }
int graphics_kernel::getmaxy() const { return word_at(device_block_, 4); }

driver_reply graphics_kernel::call(std::uint16_t function, const driver_call& arguments) {
  return active_->entry(function, arguments);
}

driver_reply graphics_kernel::call(std::uint16_t function, std::int16_t a, std::int16_t b,
                                   std::int16_t c, std::int16_t d) {
  driver_call arguments;
  arguments.arg = {a, b, c, d};
  return call(function, arguments);
}

bool graphics_kernel::has_mode(int mode) {
  // The status query with argument 1 returns the mode count, so valid modes run from 0 to count -
  // 1.
  return mode >= 0 && mode < call(fn_status_query, 1).value[0];
}

void graphics_kernel::enter_mode(int mode) {
  // At most 19 bytes of the mode's status record go to the start of the block. The mode set then
  // receives the whole block and writes its information record from offset 19.
  const driver_reply status = call(fn_status_query, 0, static_cast<std::int16_t>(mode));
  std::copy_n(status.bytes.begin(), std::min(status.bytes.size(), status_copy_size),
              device_block_.begin());
  driver_call mode_set;
  mode_set.arg[0] = static_cast<std::int16_t>(info_record_offset);
  mode_set.buffer = device_block_;
  call(fn_mode_set, mode_set);
  set_defaults();
}

// After every mode set the driver gets its defaults: clipping to the whole screen, its own colour
// settings as the palette, a solid fill and line, the status record's character cell, and the pen
// at 0,0.
void graphics_kernel::set_defaults() {
  const auto max_x = static_cast<std::int16_t>(getmaxx());
  const auto max_y = static_cast<std::int16_t>(getmaxy());
  call(fn_set_clip, 0, 0, max_x, max_y);
  driver_call whole_palette;
  whole_palette.bytes = call(fn_colour_query, 1).bytes;
  call(fn_whole_palette, whole_palette);
  constexpr std::uint16_t background_form = 0xC000;
  call(fn_palette, static_cast<std::int16_t>(background_form), 0);
  call(fn_colour, max_colour_, max_colour_);
  constexpr std::int16_t solid_fill = 1;
  call(fn_fill_style, solid_fill);
  constexpr std::int16_t solid_line = 0;
  call(fn_line_style, solid_line, static_cast<std::int16_t>(0xFFFF), 1);
  // Standard font at size 1: one character cell of the status record.
  const std::int16_t cell_width = device_block_[16];
  const std::int16_t cell_height = device_block_[17];
  call(fn_text_style, 0, 0, cell_width, cell_height);
  const driver_reply utilities = call(fn_bitmap_utilities);
  constexpr std::size_t set_write_mode = 7;
  // Slot 7 of the utility table is called with argument 0, and only when the driver offers a
  // table.
  if (utilities.utilities != nullptr) (*utilities.utilities)[set_write_mode](*active_, 0);
  call(fn_move, 0, 0);
}

// Drawing before initgraph prints a message and ends the run with status 255.
void graphics_kernel::require_graphics() {
  if (initialized_) return;
  std::fputs("graphics not initialized\n", console_);
  std::fflush(console_);
  throw program_exit{255};
}
