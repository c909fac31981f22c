/*
 * Checks the path from emulated VGA state to terminal output: capture_screen turns video memory
 * and colour registers into an RGB image, render_half_blocks scales an image into coloured
 * terminal cells, and the palette helpers choose between 24-bit and 256-colour escape codes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "viewer/screen_image.h"
#include "viewer/terminal_presenter.h"
#include "viewer/vga_hardware.h"
#include "viewer/video_bios.h"

namespace {

// Restarts each search one byte past the last hit, so overlapping matches are counted as well.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(ScreenImage, ColourRegistersGiveEightBitIntensities) {
  // The values fit shifting the six-bit register left by two and copying its top two bits into the
  // low ones: 32 gives 128 | 2 = 130, 63 gives 252 | 3 = 255.
  EXPECT_EQ(intensity_8bit(0), 0);
  EXPECT_EQ(intensity_8bit(63), 255);
  EXPECT_EQ(intensity_8bit(32), 130);
  EXPECT_EQ(intensity_8bit(15), 60);
  vga_hardware hardware;
  video_bios bios(hardware);
  bios.set_mode(0x2E);
  // 0x41 makes window writes go to bank 1, so offset 0x0180 is byte 65536 + 384 = 65920 = 103 x
  // 640, the first pixel of row 103.
  hardware.out_port(vga_hardware::segment_select_port, 0x41);
  hardware.window_write(0x0180, 40);  // (0, 103)
  const rgb_image image = capture_screen(hardware);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  const std::size_t at = (103 * 640) * 3;
  EXPECT_EQ(image.rgb[at], 255) << "default entry 40 is full red";
  EXPECT_EQ(image.rgb[at + 1], 0);
  // Bit 0x20 of sequencer register 1 turns the VGA display off, and the capture shows black.
  hardware.out_port(vga_hardware::sequencer_index_port, 1);
  hardware.out_port(vga_hardware::sequencer_data_port, 0x21);
  EXPECT_EQ(capture_screen(hardware).rgb[at], 0) << "blanked screen is black";
  bios.set_mode(text_mode);
  EXPECT_EQ(capture_screen(hardware).width, 0);
}

TEST(TerminalRendering, HalfBlocksScaledToFit) {
  // 4 x 4: left half red, right half blue; upper rows bright, lower dark.
  rgb_image image{4, 4, std::vector<std::uint8_t>(48, 0)};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const std::uint8_t level = y < 2 ? 200 : 100;
      image.rgb[(y * 4 + x) * 3 + (x < 2 ? 0 : 2)] = level;
    }
  }
  // Two cells by one: each cell averages a 2 x 2 block per half.
  const std::string small = render_half_blocks(image, 2, 1);
  EXPECT_EQ(occurrences(small, "\xE2\x96\x80"), 2u);
  // Foreground (38) carries the upper half of the cell and background (48) the lower.
  EXPECT_NE(small.find("\x1b[38;2;200;0;0m\x1b[48;2;100;0;0m"), std::string::npos);
  EXPECT_NE(small.find("\x1b[38;2;0;0;200m\x1b[48;2;0;0;100m"), std::string::npos);
  // A large terminal shows it enlarged and centred.
  const std::string large = render_half_blocks(image, 80, 24);
  // 24 rows hold 48 pixel rows, and keeping the square image square gives 48 columns, so 48 x 24
  // cells of the 80 x 24 terminal are drawn.
  EXPECT_EQ(occurrences(large, "\xE2\x96\x80"), 48u * 24u);
  EXPECT_TRUE(render_half_blocks(rgb_image{}, 80, 24).empty());
}

TEST(TerminalRendering, TwoHundredFiftySixColoursWithoutTrueColour) {
  struct nearest_case {
    int red, green, blue;
    int index;
  };
  // Indices follow the usual 256-colour layout, 16 + 36r + 6g + b over the cube levels plus a grey
  // ramp from 232: (95, 135, 175) gives 16 + 36 + 12 + 3 = 67.
  const std::vector<nearest_case> cases = {
      {0, 0, 0, 16},        {255, 255, 255, 231}, {255, 0, 0, 196},     {0, 255, 0, 46},
      {0, 0, 255, 21},      {95, 135, 175, 67},   {128, 128, 128, 244}, {8, 8, 8, 232},
      {238, 238, 238, 255}, {250, 0, 5, 196},
  };
  for (const nearest_case& c : cases) {
    EXPECT_EQ(nearest_palette256(c.red, c.green, c.blue), c.index)
        << c.red << ", " << c.green << ", " << c.blue;
  }
  rgb_image red{2, 2, {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0}};
  const std::string cells = render_half_blocks(red, 2, 1, terminal_colours::palette256);
  EXPECT_NE(cells.find("\x1b[38;5;196m\x1b[48;5;196m"), std::string::npos);
  EXPECT_EQ(cells.find(";2;"), std::string::npos);

  struct environment_case {
    const char* colorterm;
    terminal_colours colours;
  };
  const std::vector<environment_case> environments = {
      {nullptr, terminal_colours::palette256}, {"truecolor", terminal_colours::direct},
      {"24bit", terminal_colours::direct},     {"yes", terminal_colours::palette256},
      {"", terminal_colours::palette256},
  };
  // The value is copied because setenv may invalidate the pointer getenv returned; it is put back
  // afterwards so later tests see the original environment.
  const char* saved = std::getenv("COLORTERM");
  const std::string saved_value = saved != nullptr ? saved : "";
  for (const environment_case& c : environments) {
    if (c.colorterm == nullptr) {
      unsetenv("COLORTERM");
    } else {
      setenv("COLORTERM", c.colorterm, 1);
    }
    EXPECT_EQ(terminal_colours_from_environment(), c.colours)
        << (c.colorterm ? c.colorterm : "unset");
  }
  if (saved != nullptr) {
    setenv("COLORTERM", saved_value.c_str(), 1);
  } else {
    unsetenv("COLORTERM");
  }
}

}  // namespace
