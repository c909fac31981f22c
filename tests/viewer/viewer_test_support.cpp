/*
 * Supplies the shared test machinery. One part is an in-process bench that calls the emulated
 * driver's entry and reads its video memory. Another part builds raw picture files byte by byte. A
 * third part runs the rawview binary in a fresh temporary directory and gathers its exit status,
 * output and PNG. It also has helpers that rebuild the exact text the viewer prints and convert
 * six-bit colours to the eight-bit values a PNG holds.
 */
#include "tests/viewer/viewer_test_support.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "viewer/vga256_modes.h"

// Arguments left at their defaults reach the driver as zero.
driver_reply driver_bench::call(std::uint16_t function, std::int16_t a, std::int16_t b,
                                std::int16_t c, std::int16_t d) {
  driver_call arguments;
  arguments.arg = {a, b, c, d};
  return driver.entry(function, arguments);
}

driver_reply driver_bench::call_with(std::uint16_t function, driver_call arguments) {
  return driver.entry(function, arguments);
}

void driver_bench::enter_mode(int mode) {
  // The mode number goes in the second argument of the status query, ahead of the mode set.
  call(fn_status_query, 0, static_cast<std::int16_t>(mode));
  std::array<std::uint8_t, 64> device_block{};
  driver_call mode_set;
  // The first argument tells the mode set how many bytes of status to copy into the 64-byte block
  // given as its buffer.
  mode_set.arg[0] = static_cast<std::int16_t>(status_copy_size);
  mode_set.buffer = device_block;
  call_with(fn_mode_set, mode_set);
  call(fn_colour, 255, 255);
  call(fn_line_style, 0, static_cast<std::int16_t>(0xFFFF), 1);
  call(fn_text_style, 0, 0, 8, 8);
}

void driver_bench::text(const std::string& characters) {
  driver_call arguments;
  // The byte view points into characters, so it is only valid for the length of this call.
  arguments.bytes = {reinterpret_cast<const std::uint8_t*>(characters.data()), characters.size()};
  call_with(fn_text, arguments);
}

std::uint8_t driver_bench::pixel(int x, int y) const {
  // This is a linear address across banks, for example (3, 2) on a 640-wide screen is byte 2 * 640
  // + 3 = 1283.
  return hardware.memory_at(static_cast<std::uint32_t>(y) * driver.variables.screen_width +
                            static_cast<std::uint32_t>(x));
}

std::uint8_t driver_bench::at(int bank, int offset) const {
  return hardware.memory_at(static_cast<std::uint32_t>(bank) * vga_hardware::window_size +
                            static_cast<std::uint32_t>(offset));
}

// The header holds width and then height, each as a little-endian 16-bit value, so a width of 320
// gives the bytes 0x40 and 0x01.
raw_picture::raw_picture(std::int16_t w, std::int16_t h) : width(w), height(h) {
  for (std::int16_t value : {w, h}) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  }
}

raw_picture& raw_picture::flat_record(std::int16_t scanline, std::uint8_t r, std::uint8_t g,
                                      std::uint8_t b) {
  return record(scanline, std::vector<std::array<std::uint8_t, 3>>(static_cast<std::size_t>(width),
                                                                   {r, g, b}));
}

// A record is the scanline number as a little-endian 16-bit value, followed by three planes of
// width bytes each: all reds, then all greens, then all blues. Colours beyond width are ignored,
// and missing ones are written as zero.
raw_picture& raw_picture::record(std::int16_t scanline,
                                 const std::vector<std::array<std::uint8_t, 3>>& colours) {
  bytes.push_back(static_cast<std::uint8_t>(scanline & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((scanline >> 8) & 0xFF));
  for (int component = 0; component < 3; ++component) {
    for (int x = 0; x < width; ++x) {
      bytes.push_back(static_cast<std::size_t>(x) < colours.size() ? colours[x][component] : 0);
    }
  }
  return *this;
}

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

namespace {

// Directories made for runs, removed when the test program ends.
struct run_directories {
  std::vector<std::string> made;
  // The only instance is a function-local static, so this runs at program exit. It removes each
  // run directory together with its sibling .out and .err files, ignoring errors.
  ~run_directories() {
    std::error_code ignored;
    for (const std::string& dir : made) {
      std::filesystem::remove_all(dir, ignored);
      std::filesystem::remove(dir + ".out", ignored);
      std::filesystem::remove(dir + ".err", ignored);
    }
  }
};

std::string fresh_directory() {
  static run_directories directories;
  char pattern[] = "/tmp/rawview_test_XXXXXX";
  const char* dir = mkdtemp(pattern);
  // When mkdtemp fails, runs fall back to /tmp, which is not recorded and so is never removed.
  if (dir == nullptr) return "/tmp";
  directories.made.emplace_back(dir);
  return dir;
}

viewer_result run_in(const std::string& dir, const std::string& arguments,
                     const std::string& environment = "") {
  viewer_result result;
  result.dir = dir;
  // No display and no terminal: nothing may wait for a person. The output
  // files live beside the run's directory, so it holds only what rawview
  // wrote.
  const std::string command =
      "cd '" + dir + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment +
      " '" + RAWVIEW_BINARY "' " + arguments + " < /dev/null > ../" +
      dir.substr(dir.rfind('/') + 1) + ".out 2> ../" + dir.substr(dir.rfind('/') + 1) + ".err";
  const int status = std::system(command.c_str());
  // An exit by signal gives -1 rather than a status.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = read_text(dir + ".out");
  result.err = read_text(dir + ".err");
  return result;
}

}  // namespace

viewer_result run_viewer(const std::vector<std::uint8_t>& file, bool png,
                         const std::string& extra_arguments) {
  const std::string dir = fresh_directory();
  {
    std::ofstream out(dir + "/picture.raw", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  std::string arguments = extra_arguments;
  // Extra arguments come first and the picture name always comes last.
  if (png) arguments += " --png screen.png";
  arguments += " picture.raw";
  viewer_result result = run_in(dir, arguments);
  // The path is set even without --png, so the file it names may not exist.
  result.png_path = dir + "/screen.png";
  return result;
}

viewer_result run_viewer_in(const std::vector<std::uint8_t>& file, const std::string& arguments,
                            const std::string& environment) {
  const std::string dir = fresh_directory();
  {
    std::ofstream out(dir + "/picture.raw", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  // Unlike run_viewer, nothing is appended, so the arguments must name picture.raw themselves.
  viewer_result result = run_in(dir, arguments, environment);
  result.png_path = dir + "/screen.png";
  return result;
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> names;
  // directory_iterator throws when dir does not exist. Sorting makes the list independent of
  // directory order.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

viewer_result run_viewer_arguments(const std::string& arguments) {
  const std::string dir = fresh_directory();
  // No picture file is written for this kind of run.
  viewer_result result = run_in(dir, arguments);
  result.png_path = dir + "/screen.png";
  return result;
}

bool read_png(const std::string& path, rgb_image& image) {
  png_image description;
  // The simplified libpng API needs a zeroed structure with only the version set.
  std::memset(&description, 0, sizeof description);
  description.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&description, path.c_str()) == 0) return false;
  const bool eight_bit_rgb = description.format == PNG_FORMAT_RGB;
  // Requesting RGB makes libpng convert any stored format to 8-bit RGB, and PNG_IMAGE_SIZE then
  // gives width * height * 3. A row stride of 0 means packed rows.
  description.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(description.width);
  image.height = static_cast<int>(description.height);
  image.rgb.assign(PNG_IMAGE_SIZE(description), 0);
  if (png_image_finish_read(&description, nullptr, image.rgb.data(), 0, nullptr) == 0) {
    return false;
  }
  // A file that was not stored as 8-bit RGB still fills image but returns false.
  return eight_bit_rgb;
}

std::array<std::uint8_t, 3> png_pixel(const rgb_image& image, int x, int y) {
  // There is no bounds check, so x and y must lie inside the image.
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
  return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

std::array<std::uint8_t, 3> shown(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Shifting left by two and copying the top two bits into the bottom two maps 0..63 onto 0..255,
  // for example 63 gives 252 | 3 = 255 and 42 gives 168 | 2 = 170.
  auto eight = [](std::uint8_t v) { return static_cast<std::uint8_t>(v << 2 | v >> 4); };
  return {eight(r), eight(g), eight(b)};
}

std::string header_lines(int width, int height) {
  // The text must match the viewer's output byte for byte, including its spacing.
  return "RAWVIEW - image post-processor for the vexa ray tracer\n"
         "  Image file resolution is: " +
         std::to_string(width) + "  by  " + std::to_string(height) +
         "\n"
         "  If get message about Palette array > 256, change TOLERANCE\n"
         " >>>>> press any key to start image display <<<<<\n";
}

std::string designer_warning() {
  return "Warning: This mode is only supported on Designer VGA!\n"
         "  **** press any key to continue **** or CNTRL-C to break\n";
}

std::string report_lines(int next_entry) {
  std::string report =
      "The last DAC color entry used in the image was " + std::to_string(next_entry) + ".\n";
  // For example, a next_entry of 9 gives both lines, while 240 or above gives only the first.
  if (next_entry < 240)
    report += " >> Adjust TOLERANCE to achieve better utilization of color set\n";
  return report;
}

std::string advice_note(int next_entry, int tolerance) {
  // A tolerance of zero means there is nothing lower to suggest, so no note is added.
  if (next_entry >= 240 || tolerance == 0) return "";
  return "rawview: to use more of the palette, give a --tolerance below " +
         std::to_string(tolerance) + ", or --quantize\n";
}
