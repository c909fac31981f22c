#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/driver_interface.h"
#include "viewer/screen_image.h"
#include "viewer/vga256_driver.h"
#include "viewer/video_bios.h"

// An emulated machine with the driver loaded, talked to through the
// driver's entry as the graphics layer would.
struct driver_bench {
  vga_hardware hardware;
  video_bios bios{hardware};
  vga256_driver driver{bios};

  driver_reply call(std::uint16_t function, std::int16_t a = 0, std::int16_t b = 0,
                    std::int16_t c = 0, std::int16_t d = 0);
  driver_reply call_with(std::uint16_t function, driver_call arguments);
  // Status query and mode set for a driver mode, then drawing colour,
  // solid line and magnification 1 as the graphics layer's defaults give.
  void enter_mode(int mode);
  void text(const std::string& characters);
  // Byte of the picture at (x, y) of the current mode, read from memory.
  std::uint8_t pixel(int x, int y) const;
  std::uint8_t at(int bank, int offset) const;
};

// A raw image file in memory.
struct raw_picture {
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::vector<std::uint8_t> bytes;

  raw_picture(std::int16_t w, std::int16_t h);
  // Appends a record whose pixels all have one colour.
  raw_picture& flat_record(std::int16_t scanline, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // Appends a record from per-pixel colours (missing pixels are black).
  raw_picture& record(std::int16_t scanline,
                      const std::vector<std::array<std::uint8_t, 3>>& colours);
};

struct viewer_result {
  std::string out;
  std::string err;
  int status = -1;
  std::string png_path;
  // The directory the run was made in.
  std::string dir;
};

// Runs the rawview binary unattended (standard input from /dev/null, no
// display) on the file bytes, with --png unless png is false.
viewer_result run_viewer(const std::vector<std::uint8_t>& file, bool png = true,
                         const std::string& extra_arguments = "");
// Runs it with the arguments as given, in a fresh directory.
viewer_result run_viewer_arguments(const std::string& arguments);
// Runs it on the file bytes, saved as picture.raw in a fresh directory,
// with the arguments as given and the settings ("NAME=value ...") added to
// an environment without a display.
viewer_result run_viewer_in(const std::vector<std::uint8_t>& file, const std::string& arguments,
                            const std::string& environment = "");
// The names in a directory, sorted.
std::vector<std::string> files_in(const std::string& dir);

// The bytes of a file, empty when it cannot be read.
std::string read_text(const std::string& path);

bool read_png(const std::string& path, rgb_image& image);
std::array<std::uint8_t, 3> png_pixel(const rgb_image& image, int x, int y);
// The 8-bit colour a 6-bit component triple shows as.
std::array<std::uint8_t, 3> shown(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The lines the viewer prints up to the first key.
std::string header_lines(int width, int height);
std::string designer_warning();
std::string report_lines(int next_entry);
// What standard error adds to the report: how to use more of the palette.
std::string advice_note(int next_entry, int tolerance = 15);
