/*
 * Checks text_screen, an emulated character display: write places characters with wrapping, tabs,
 * carriage returns and scrolling, clear empties it, and render draws it with the 8x8 font at
 * double height into a 640 x 400 image.
 */
#include <gtest/gtest.h>

#include "viewer/font8x8.h"
#include "viewer/text_screen.h"

namespace {

// Reads one row of cells and drops trailing spaces, so an empty row compares as an empty string.
std::string line(const text_screen& screen, int row) {
  std::string text;
  for (int column = 0; column < text_screen::columns; ++column) text += screen.at(column, row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TextScreen, LinesWrapAndScroll) {
  text_screen screen;
  screen.write("one\n  two\tx\r3\n");
  EXPECT_EQ(line(screen, 0), "one");
  // After the tab, the carriage return goes back to column 0 and 3 overwrites the first of the two
  // leading spaces.
  EXPECT_EQ(line(screen, 1), "3 two   x") << "tab to column 8, carriage return to column 0";
  EXPECT_EQ(line(screen, 2), "");
  // 85 characters: the last five continue on the next line.
  screen.write(std::string(80, 'a') + "bcdef\n");
  EXPECT_EQ(line(screen, 2), std::string(80, 'a'));
  EXPECT_EQ(line(screen, 3), "bcdef");
  // Past the last row everything moves up.
  for (int i = 0; i < 21; ++i) screen.write("line " + std::to_string(i) + "\n");
  EXPECT_EQ(line(screen, 0), "3 two   x") << "the first line scrolled away";
  EXPECT_EQ(line(screen, 23), "line 20");
  EXPECT_EQ(line(screen, 24), "");
  screen.clear();
  for (int row = 0; row < text_screen::rows; ++row) EXPECT_EQ(line(screen, row), "");
  screen.write("x");
  EXPECT_EQ(line(screen, 0), "x") << "a cleared screen writes from the top";
}

TEST(TextScreen, RenderedWithTheFontAtDoubleHeight) {
  text_screen screen;
  screen.write("\n A");
  const rgb_image image = screen.render();
  // 80 columns of 8 pixels by 25 rows of 16, with each font row drawn twice.
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);
  const auto& glyph = font8x8['A' - first_glyph_code];
  auto lit = [&image](int x, int y) {
    return image.rgb[(static_cast<std::size_t>(y) * 640 + x) * 3] != 0;
  };
  // Row 1, column 1: the cell from (8, 16) to (15, 31).
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(lit(8 + x, 16 + y), (glyph[y / 2] & (0x80 >> x)) != 0) << x << ", " << y;
    }
  }
  int lit_pixels = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) lit_pixels += lit(x, y) ? 1 : 0;
  }
  int glyph_bits = 0;
  for (const std::uint8_t row : glyph) glyph_bits += __builtin_popcount(row);
  EXPECT_EQ(lit_pixels, 2 * glyph_bits) << "nothing else is drawn";
  EXPECT_EQ(image.rgb[(16 * 640 + 8 + 2) * 3 + 1], 170) << "light grey";
}

}  // namespace
