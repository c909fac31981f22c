/*
 * Drives the 256-colour VGA driver through driver_bench, which holds emulated hardware and the
 * driver and dispatches function codes with arguments, a buffer or bytes. Most tests enter a mode,
 * call drawing functions and read pixels back by screen position or by bank and offset in the 64
 * KB window. Other tests check mode set and status records, palette forms, image save and restore,
 * the query functions, the image header and VGA detection.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <string>
#include <string_view>

#include "tests/viewer/viewer_test_support.h"
#include "viewer/font8x8.h"
#include "viewer/vga256_direct.h"

namespace {

struct bank_case {
  int mode;
  int x, y;
  int bank, offset;
};

TEST(Vga256PutPixel, WritesThroughTheBankOfItsPosition) {
  // Each offset is y x width + x split at 65536: (639, 479) in mode 1 is 307199 = 4 x 65536 +
  // 45055, and (799, 599) in mode 2 is 479999 = 7 x 65536 + 21247.
  const std::vector<bank_case> cases = {
      {1, 0, 102, 0, 0xFF00},  {1, 0, 103, 1, 0x0180},  // 103 x 640 = 65920
      {1, 639, 479, 4, 45055}, {2, 799, 599, 7, 21247},
      {2, 736, 81, 1, 0},  // 81 x 800 + 736 = 65536
      {0, 319, 199, 0, 63999},
  };
  for (const bank_case& c : cases) {
    driver_bench bench;
    bench.enter_mode(c.mode);
    // A nonzero select value is set first, so the test can see that the driver restores the
    // register instead of leaving its own bank selected.
    bench.hardware.out_port(vga_hardware::segment_select_port, 0x5B);
    bench.call(fn_put_pixel, static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), 77);
    EXPECT_EQ(bench.at(c.bank, c.offset), 77) << "(" << c.x << ", " << c.y << ") mode " << c.mode;
    EXPECT_EQ(bench.pixel(c.x, c.y), 77);
    // The select register is found as it was left.
    EXPECT_EQ(bench.hardware.segment_select(), 0x5B);
    const driver_reply got =
        bench.call(fn_get_pixel, static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
    EXPECT_EQ(got.value[0], 77);
  }
}

TEST(Vga256PutPixel, PositionsPastTheMemoryWrapToTheFirstBanks) {
  driver_bench bench;
  bench.enter_mode(2);
  // 700 x 800 = 560000: bank 8 does not exist, the 3-bit write field gives
  // bank 0.
  bench.call(fn_put_pixel, 0, 700, 9);
  // 560000 is 8 x 65536 + 35712, so the write wraps to bank 0 at offset 35712.
  EXPECT_EQ(bench.at(0, 560000 % 65536), 9);
}

TEST(Vga256ModeSet, ReportsTheResolutionAndMakesRegister255White) {
  struct mode_case {
    int mode;
    int bios_mode;
    int width, height;
  };
  const std::vector<mode_case> cases = {
      {0, 0x13, 320, 200}, {1, 0x2E, 640, 480}, {2, 0x30, 800, 600}, {5, 0x30, 800, 600}};
  for (const mode_case& c : cases) {
    driver_bench bench;
    // A status query for a mode records it as the current mode, which the mode set then uses.
    bench.call(fn_status_query, 0, static_cast<std::int16_t>(c.mode));
    std::array<std::uint8_t, 40> block{};
    // Filled with 0xEE so that untouched bytes stand out from what the mode set writes.
    block.fill(0xEE);
    driver_call mode_set;
    mode_set.arg[0] = 19;
    mode_set.buffer = block;
    bench.call_with(fn_mode_set, mode_set);
    EXPECT_EQ(bench.hardware.video_mode, c.bios_mode);
    EXPECT_EQ(bench.driver.variables.screen_width, c.width);
    EXPECT_EQ(bench.driver.variables.screen_height, c.height);
    // The graphics layer's status copy holds the new highest x and y.
    EXPECT_EQ(block[2] | block[3] << 8, c.width - 1);
    EXPECT_EQ(block[4] | block[5] << 8, c.height - 1);
    EXPECT_EQ(block[19], 0xEE) << "the information record itself is not touched";
    const std::array<std::uint8_t, 3> white{63, 63, 63};
    // Register 255 becomes 63, 63, 63, full white on the six-bit DAC.
    EXPECT_EQ(bench.hardware.dac_entry(255), white);
    // The clip window covers the whole new screen.
    EXPECT_EQ(bench.driver.variables.clip,
              (std::array<std::int16_t, 4>{0, 0, static_cast<std::int16_t>(c.width - 1),
                                           static_cast<std::int16_t>(c.height - 1)}));
  }
}

TEST(Vga256StatusQuery, NamesModesCountsThemAndGivesTheirRecords) {
  struct name_case {
    std::int16_t mode;
    std::string_view name;
  };
  // Modes outside 0 to 2, whether negative or large, are named as 800 x 600.
  const std::vector<name_case> cases = {{0, "DVGA320x200"},  {1, "DVGA640x480"},
                                        {2, "DVGA800x600"},  {3, "DVGA800x600"},
                                        {-1, "DVGA800x600"}, {200, "DVGA800x600"}};
  driver_bench bench;
  for (const name_case& c : cases) {
    const driver_reply reply = bench.call(fn_status_query, 2, c.mode);
    const std::string_view name(reinterpret_cast<const char*>(reply.bytes.data()),
                                reply.bytes.size());
    EXPECT_EQ(name, c.name) << "mode " << c.mode;
  }
  // Function 1 reports the mode count, three.
  EXPECT_EQ(bench.call(fn_status_query, 1).value[0], 3);
  const driver_reply record = bench.call(fn_status_query, 0, 2);
  ASSERT_EQ(record.bytes.size(), 20u);
  // Bytes 2 to 5 and again 6 to 9 hold 0x031F = 799 and 0x0257 = 599, the highest x and y of 800 x
  // 600.
  const std::array<std::uint8_t, 20> expected = {0,    0,    0x1F, 0x03, 0x57, 0x02, 0x1F,
                                                 0x03, 0x57, 0x02, 0x28, 0x23, 0x58, 0x1B,
                                                 0x10, 0x1E, 8,    8,    0x90, 0x90};
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), record.bytes.begin()));
  EXPECT_EQ(bench.driver.variables.current_mode, 2);
}

struct clear_case {
  int mode;
  int full_banks;
  int rest;
};

TEST(Vga256Clear, ZeroesExactlyThePictureBankByBank) {
  // The picture size split into whole banks and a remainder: 800 x 600 = 480000 = 7 x 65536 +
  // 21248, 640 x 480 = 4 x 65536 + 45056, and 320 x 200 = 64000 fits in one bank.
  const std::vector<clear_case> cases = {{2, 7, 21248}, {1, 4, 45056}, {0, 0, 64000}};
  for (const clear_case& c : cases) {
    driver_bench bench;
    bench.enter_mode(c.mode);
    for (std::uint32_t bank = 0; bank < 8; ++bank) {
      bench.hardware.out_port(vga_hardware::segment_select_port,
                              static_cast<std::uint8_t>(bank | bank << 3 | 0x40));
      for (std::uint32_t offset = 0; offset < 65536; ++offset) {
        bench.hardware.window_write(static_cast<std::uint16_t>(offset), 0xAA);
      }
    }
    // The clear must leave this value in place.
    bench.hardware.out_port(vga_hardware::segment_select_port, 0x40);
    bench.call(fn_clear);
    int zero_banks = 0;
    for (int bank = 0; bank < 8; ++bank) {
      bool all_zero = true;
      for (int offset = 0; offset < 65536 && all_zero; ++offset)
        all_zero = bench.at(bank, offset) == 0;
      zero_banks += all_zero ? 1 : 0;
    }
    EXPECT_EQ(zero_banks, c.full_banks) << "mode " << c.mode;
    // The last byte of the picture is cleared and the first byte after it keeps 0xAA, so nothing
    // past the picture is written.
    EXPECT_EQ(bench.at(c.full_banks, c.rest - 1), 0);
    EXPECT_EQ(bench.at(c.full_banks, c.rest), 0xAA);
    EXPECT_FALSE(bench.hardware.screen_blanked()) << "the screen shows again";
    EXPECT_EQ(bench.hardware.segment_select(), 0x40);
  }
}

// Pixels of the cell at (left, top) that a glyph sets, magnified.
void expect_glyph(const driver_bench& bench, char code, int left, int top, int magnification,
                  std::uint8_t colour, std::uint8_t background) {
  // Each glyph row is a byte with the leftmost pixel in bit 0x80; magnification scales both axes,
  // so screen pixel (x, y) reads font bit (x / m, y / m).
  const auto& glyph = font8x8[code - first_glyph_code];
  for (int y = 0; y < 8 * magnification; ++y) {
    for (int x = 0; x < 8 * magnification; ++x) {
      const bool set = (glyph[y / magnification] & (0x80 >> (x / magnification))) != 0;
      ASSERT_EQ(bench.pixel(left + x, top + y), set ? colour : background)
          << code << " at (" << left + x << ", " << top + y << ")";
    }
  }
}

// The number of pixels a glyph sets at magnification 1.
int set_bits(char code) {
  int bits = 0;
  for (std::uint8_t row : font8x8[code - first_glyph_code]) bits += std::popcount(row);
  return bits;
}

int count_pixels(const driver_bench& bench, std::uint8_t colour) {
  int count = 0;
  // Scans only the visible screen of the current mode.
  for (int y = 0; y < bench.driver.variables.screen_height; ++y) {
    for (int x = 0; x < bench.driver.variables.screen_width; ++x)
      count += bench.pixel(x, y) == colour;
  }
  return count;
}

TEST(Vga256Text, DrawsTheGlyphOfATopLeftAtThePosition) {
  driver_bench bench;
  bench.enter_mode(1);
  bench.call(fn_move, 2, 10);
  bench.text("A");
  expect_glyph(bench, 'A', 2, 10, 1, 255, 0);
  EXPECT_EQ(count_pixels(bench, 255), set_bits('A')) << "nothing else is drawn";
  // Text advances the position by one 8-pixel cell, from 2 to 10, and leaves y alone.
  EXPECT_EQ(bench.driver.variables.position_x, 10);
  EXPECT_EQ(bench.driver.variables.position_y, 10);
}

TEST(Vga256Text, ControlCharactersLeaveAnEmptyCell) {
  driver_bench bench;
  bench.enter_mode(0);
  bench.call(fn_move, 2, 10);
  // The literal is split after \x80 because a hex escape takes every following hex digit, and
  // \x800 would be one value too large for a char.
  bench.text(
      "\nA\x80"
      "0");
  // Control codes and the byte 0x80 draw the space glyph, and each character still advances 8
  // pixels: 2 + 4 x 8 = 34.
  expect_glyph(bench, ' ', 2, 10, 1, 255, 0);
  expect_glyph(bench, 'A', 10, 10, 1, 255, 0);
  expect_glyph(bench, ' ', 18, 10, 1, 255, 0);
  expect_glyph(bench, '0', 26, 10, 1, 255, 0);
  EXPECT_EQ(bench.driver.variables.position_x, 34);
}

TEST(Vga256Text, SixteenBySixteenDoublesEveryGlyphPixel) {
  driver_bench bench;
  bench.enter_mode(2);
  // Asking for 16 x 16 text selects magnification 2, and the size reply confirms it.
  const driver_reply style = bench.call(fn_text_style, 0, 0, 16, 16);
  EXPECT_EQ(style.value, (std::array<std::int16_t, 2>{16, 16}));
  const driver_reply size = bench.call(fn_text_size);
  EXPECT_EQ(size.value, (std::array<std::int16_t, 2>{16, 16}));
  bench.call(fn_move, 100, 300);
  bench.text("A0");
  expect_glyph(bench, 'A', 100, 300, 2, 255, 0);
  expect_glyph(bench, '0', 116, 300, 2, 255, 0);
  // Each set font bit becomes a 2 x 2 block, hence four pixels per bit.
  EXPECT_EQ(count_pixels(bench, 255), 4 * (set_bits('A') + set_bits('0')));
}

TEST(Vga256Text, ZeroBitsLeaveThePictureAlone) {
  driver_bench bench;
  bench.enter_mode(0);
  bench.call(fn_colour, 9, 9);
  // The bar fills with the second colour argument, 9, which gives the glyph a background that is
  // not 0.
  bench.call(fn_bar, 0, 0, 20, 20);
  bench.call(fn_colour, 4, 9);
  bench.call(fn_move, 3, 3);
  bench.text("A");
  // Set bits draw colour 4 and unset bits keep the bar's 9, so text does not paint its background.
  expect_glyph(bench, 'A', 3, 3, 1, 4, 9);
}

TEST(Vga256Bar, OrdersSwappedCornersAndFillsTheRectangle) {
  driver_bench bench;
  bench.enter_mode(0);
  bench.call(fn_colour, 255, 12);
  // Corners (5, 3) and (2, 8) give x from 2 to 5 and y from 3 to 8.
  bench.call(fn_bar, 5, 3, 2, 8);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x <= 5 && y >= 3 && y <= 8;
      EXPECT_EQ(bench.pixel(x, y), inside ? 12 : 0) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(Vga256Bar, PatternIsFixedToTheScreen) {
  driver_bench bench;
  bench.enter_mode(1);
  bench.call(fn_colour, 255, 7);
  bench.call(fn_fill_style, 3);  // 01 02 04 08 10 20 40 80: one diagonal
  bench.call(fn_bar, 3, 101, 12, 106);
  for (int y = 101; y <= 106; ++y) {
    for (int x = 3; x <= 12; ++x) {
      // The pattern is taken from screen coordinates, not from the bar's corner: at (9, 102), 9 %
      // 8 = 1 and 7 - 102 % 8 = 1, so that pixel is set.
      const bool set = (x % 8) == 7 - (y % 8);
      EXPECT_EQ(bench.pixel(x, y), set ? 7 : 0) << "(" << x << ", " << y << ")";
    }
  }
  // Rows 102 and 103 lie on either side of a bank boundary.
  EXPECT_EQ(bench.pixel(9, 102), 7);
  EXPECT_EQ(bench.pixel(8, 103), 7);
}

TEST(Vga256Bar, UserPatternIsCopied) {
  driver_bench bench;
  bench.enter_mode(0);
  bench.call(fn_colour, 255, 3);
  const std::array<std::uint8_t, 8> pattern = {0x80, 0, 0, 0, 0, 0, 0, 0};
  driver_call style;
  // Style -1 takes the eight pattern bytes from the call instead of a built-in pattern.
  style.arg[0] = -1;
  style.bytes = pattern;
  bench.call_with(fn_fill_style, style);
  bench.call(fn_bar, 0, 0, 15, 15);
  // Only bit 0x80 of the first row is set, one pixel per 8 x 8 tile at x % 8 = 0 and y % 8 = 0,
  // and the 16 x 16 bar covers four tiles.
  EXPECT_EQ(count_pixels(bench, 3), 4);
  EXPECT_EQ(bench.pixel(8, 8), 3);
}

struct line_case {
  const char* name;
  std::int16_t x1, y1, x2, y2;
  std::vector<std::pair<int, int>> points;
};

TEST(Vga256Line, BresenhamWithXNeverDecreasing) {
  const std::vector<line_case> cases = {
      {"horizontal", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"reversed", 4, 1, 1, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"vertical", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
      {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {"steep", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
      {"steep rising", 0, 4, 2, 0, {{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
      {"steep odd", 0, 0, 1, 3, {{0, 0}, {1, 1}, {1, 2}, {1, 3}}},
      {"steep rising odd", 0, 3, 1, 0, {{0, 3}, {0, 2}, {1, 1}, {1, 0}}},
      {"point", 6, 6, 6, 6, {{6, 6}}},
  };
  for (const line_case& c : cases) {
    driver_bench bench;
    bench.enter_mode(0);
    bench.call(fn_line, c.x1, c.y1, c.x2, c.y2);
    for (const auto& [x, y] : c.points) {
      EXPECT_EQ(bench.pixel(x, y), 255) << c.name << " (" << x << ", " << y << ")";
    }
    // Every listed point is drawn and nothing else, so each step choice of the line is checked,
    // including the reversed and rising cases.
    EXPECT_EQ(count_pixels(bench, 255), static_cast<int>(c.points.size())) << c.name;
  }
}

TEST(Vga256Line, PatternStartsAgainWithEachLineAndXorCombines) {
  driver_bench bench;
  bench.enter_mode(0);
  bench.call(fn_line_style, 1);  // 0x9999: 1001 1001 ...
  bench.call(fn_line, 0, 0, 7, 0);
  bench.call(fn_line, 0, 1, 7, 1);
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 8; ++x) {
      // 0x9999 starts 1001, so x % 4 of 0 and 3 are drawn; row 1 matching row 0 shows that the
      // pattern restarts with each line.
      const bool set = x % 4 == 0 || x % 4 == 3;
      EXPECT_EQ(bench.pixel(x, row), set ? 255 : 0) << x;
    }
  }
  bench.call(fn_line_style, 4, static_cast<std::int16_t>(0xFFFF));
  bench.call(fn_colour, 0x0F, 0);
  // After entry 7 of the utility table is called with 1, the next line combines with the screen by
  // XOR: 255 ^ 0x0F = 0xF0 at (0, 0) and 0 ^ 0x0F = 0x0F at (1, 0).
  bench.call_with(fn_bitmap_utilities, {}).utilities->at(7)(bench.driver, 1);
  bench.call(fn_line, 0, 0, 3, 0);
  EXPECT_EQ(bench.pixel(0, 0), 0xF0);
  EXPECT_EQ(bench.pixel(1, 0), 0x0F);
}

TEST(Vga256Line, LineToMovesThePosition) {
  driver_bench bench;
  bench.enter_mode(1);
  bench.call(fn_move, 10, 100);
  // line_to draws from the current position and then moves it to the end point.
  bench.call(fn_line_to, 10, 105);
  EXPECT_EQ(bench.driver.variables.position_y, 105);
  for (int y = 100; y <= 105; ++y) EXPECT_EQ(bench.pixel(10, y), 255) << y;
}

TEST(Vga256Palette, ThreeFormsByTheTopBits) {
  driver_bench bench;
  bench.enter_mode(0);
  // A plain index writes that attribute palette register; 0xC000 sets the background colour, which
  // also lands in attribute entry 0; 0x8000 plus an index writes that DAC entry with the low six
  // bits of each component, so 0x7F becomes 0x3F.
  bench.call(fn_palette, 3, 0x15);
  EXPECT_EQ(bench.hardware.attribute_palette(3), 0x15);
  bench.call(fn_palette, static_cast<std::int16_t>(0xC000), 6);
  EXPECT_EQ(bench.driver.variables.background_colour(), 6);
  EXPECT_EQ(bench.hardware.attribute_palette(0), 6);
  bench.call(fn_palette, static_cast<std::int16_t>(0x8000 | 40), 0x7F, 0x20, 0x01);
  const std::array<std::uint8_t, 3> expected{0x3F, 0x20, 0x01};
  EXPECT_EQ(bench.hardware.dac_entry(40), expected);
}

TEST(Vga256Images, SaveAndRestoreWithEachOperation) {
  driver_bench bench;
  bench.enter_mode(1);
  // A 3 x 2 rectangle across the bank boundary between rows 102 and 103.
  const std::uint8_t values[2][3] = {{0x0F, 0x33, 0x55}, {0xF0, 0xCC, 0xAA}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      bench.call(fn_put_pixel, static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(y + 102),
                 values[y][x]);
  }
  // The buffer starts with the width and height less one as little-endian words, 2 and 1 for 3 x
  // 2, and the save fills the pixels after them row by row.
  std::vector<std::uint8_t> saved = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  driver_call save;
  // Save from the top-left corner (1, 102).
  save.arg = {1, 102, 0, 0};
  save.buffer = saved;
  bench.call_with(fn_save_image, save);
  EXPECT_EQ(saved, (std::vector<std::uint8_t>{2, 0, 1, 0, 0x0F, 0x33, 0x55, 0xF0, 0xCC, 0xAA}));

  struct operation_case {
    std::int16_t operation;
    std::uint8_t (*result)(std::uint8_t screen, std::uint8_t image);
  };
  // Operations 0 to 4 copy, XOR, OR, AND and invert the saved pixel against the screen.
  const std::vector<operation_case> operations = {
      {0, [](std::uint8_t, std::uint8_t i) { return i; }},
      {1, [](std::uint8_t s, std::uint8_t i) { return static_cast<std::uint8_t>(s ^ i); }},
      {2, [](std::uint8_t s, std::uint8_t i) { return static_cast<std::uint8_t>(s | i); }},
      {3, [](std::uint8_t s, std::uint8_t i) { return static_cast<std::uint8_t>(s & i); }},
      {4, [](std::uint8_t, std::uint8_t i) { return static_cast<std::uint8_t>(~i); }},
  };
  for (const operation_case& op : operations) {
    driver_bench target;
    target.enter_mode(1);
    target.call(fn_colour, 255, 0x3C);
    target.call(fn_bar, 600, 101, 602, 104);
    driver_call restore;
    restore.arg = {op.operation, 600, 102, 0};
    restore.bytes = saved;
    target.call_with(fn_restore_image, restore);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(target.pixel(600 + x, 102 + y), op.result(0x3C, values[y][x]))
            << "operation " << op.operation;
      }
    }
    // Rows 101 and 104 frame the restored rectangle and must keep 0x3C, which shows it is only 2
    // rows high.
    EXPECT_EQ(target.pixel(600, 101), 0x3C);
    EXPECT_EQ(target.pixel(600, 104), 0x3C);
  }
}

TEST(Vga256Images, ShortBufferStopsTheCopy) {
  driver_bench bench;
  bench.enter_mode(0);
  // The header asks for 65536 x 65536 pixels but the buffer has room for two; the save stops at
  // the buffer's end and writes the black pixels of a fresh screen there.
  std::vector<std::uint8_t> saved = {0xFF, 0xFF, 0xFF, 0xFF, 1, 1};
  driver_call save;
  save.buffer = saved;
  bench.call_with(fn_save_image, save);
  EXPECT_EQ(saved[4], 0);
  EXPECT_EQ(saved[5], 0);
}

TEST(Vga256Queries, ColourQueryTextSizeAndBitmapUtilities) {
  driver_bench bench;
  bench.enter_mode(0);
  bench.call(fn_colour, 200, 100);
  // Query 1 returns the current settings, with the draw colour first.
  const driver_reply settings = bench.call(fn_colour_query, 1);
  ASSERT_FALSE(settings.bytes.empty());
  EXPECT_EQ(settings.bytes[0], 200);
  // Query 0 gives 255 twice for this mode.
  EXPECT_EQ(bench.call(fn_colour_query, 0).value, (std::array<std::int16_t, 2>{255, 255}));
  const bitmap_utility_table* table = bench.call(fn_bitmap_utilities).utilities;
  ASSERT_NE(table, nullptr);
  // Called with 13, entries 3 and 4 return 8 and the others 0; one of them stores the write mode,
  // kept as 13 & 7 = 5.
  for (int i = 0; i < 16; ++i) {
    const std::int16_t expected = (i == 3 || i == 4) ? 8 : 0;
    EXPECT_EQ((*table)[i](bench.driver, 13), expected) << i;
  }
  EXPECT_EQ(bench.driver.variables.write_mode, 13 & 7);
  bench.call(fn_set_clip, 1, 2, 3, 4);
  EXPECT_EQ(bench.driver.variables.clip, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
}

TEST(Vga256Entry, UnknownCodesDoNothing) {
  driver_bench bench;
  bench.enter_mode(0);
  // None of these codes may draw, so the 320 x 200 screen stays all 0 after calls with a 5 x 5
  // area.
  for (std::uint16_t code : {0x0E, 0x10, 0x14, 0x16, 0x18, 0x1C, 0x2A, 0x2C, 0x3C, 0x3B, 0xFFFE}) {
    bench.call(code, 1, 1, 5, 5);
  }
  EXPECT_EQ(count_pixels(bench, 0), 320 * 200);
}

TEST(Vga256Header, ImageHeaderFields) {
  driver_bench bench;
  const auto header = bench.driver.header();
  EXPECT_EQ(header[0], 'p');
  EXPECT_EQ(header[1], 'k');
  EXPECT_EQ(header[2], 0x08);
  EXPECT_EQ(header[3], 0x08);
  EXPECT_EQ(header[0x42], '\r');
  EXPECT_EQ(header[0x43], '\n');
  EXPECT_EQ(header[0x47], 0x1A);
  const std::array<std::uint8_t, 10> fields = {0xA0, 0x00, 0x02, 0x00, 0xFD, 0x0D, 2, 0, 1, 1};
  // The same ten bytes appear at 0x49 and 0x80, and 0x8A holds the length of the six-letter name
  // that follows it.
  EXPECT_TRUE(std::equal(fields.begin(), fields.end(), header.begin() + 0x80));
  EXPECT_TRUE(std::equal(fields.begin(), fields.end(), header.begin() + 0x49));
  EXPECT_EQ(header[0x8A], 6);
  const std::array<std::uint8_t, 8> name = {'V', 'G', 'A', '2', '5', '6', 0, 0};
  EXPECT_TRUE(std::equal(name.begin(), name.end(), header.begin() + 0x8B));
}

// The 64-byte description names the card maker and a 256-colour BGI driver,
// then its author and a date, and ends in CR LF.
TEST(Vga256Header, DescriptionKeepsItsDate) {
  driver_bench bench;
  const auto header = bench.driver.header();
  // Bytes 0x04 to 0x43 form the 64-byte description; its last two bytes are CR LF, and the spaces
  // before them are trimmed.
  const std::string field(header.begin() + 0x04, header.begin() + 0x44);
  ASSERT_EQ(field.substr(62), "\r\n");
  const std::string text = field.substr(0, field.find_last_not_of(' ', 61) + 1);
  EXPECT_NE(text.find("Orchid"), std::string::npos) << text;
  EXPECT_NE(text.find("256 colour BGI driver"), std::string::npos) << text;
  EXPECT_NE(text.find("rawview"), std::string::npos) << text;
  // It ends in ", YYYY", a year of the 1900s or 2000s.
  ASSERT_GE(text.size(), 6u) << text;
  const std::string date = text.substr(text.size() - 6);
  EXPECT_TRUE(date.starts_with(", 19") || date.starts_with(", 20")) << text;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(date[4])) &&
              std::isdigit(static_cast<unsigned char>(date[5])))
      << text;
}

TEST(DetectVga, ColourVgaOnlyAndTheDacBlock) {
  struct detect_case {
    std::uint8_t display_code;
    std::int16_t expected;
  };
  // Display code 8 passes with 0, while codes 7 and 2 give -11.
  for (const detect_case& c : std::vector<detect_case>{{8, 0}, {7, -11}, {2, -11}}) {
    vga_hardware hardware;
    hardware.display_code = c.display_code;
    video_bios bios(hardware);
    EXPECT_EQ(detect_vga(bios), c.expected) << int{c.display_code};
  }
  vga_hardware hardware;
  video_bios bios(hardware);
  std::array<std::uint8_t, 768> table{};
  // i x 7 runs past 63, so the check shows that each loaded component keeps only its low six bits.
  for (int i = 0; i < 768; ++i) table[i] = static_cast<std::uint8_t>(i * 7);
  load_dac_block(bios, table);
  for (int i = 0; i < 256; ++i) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(hardware.dac_entry(i)[c], table[i * 3 + c] & 0x3F);
  }
}

}  // namespace
