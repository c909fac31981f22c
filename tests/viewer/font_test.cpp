/*
 * Spot-checks three entries of the font8x8 table against expected row bytes, indexing by character
 * code less first_glyph_code.
 */
#include <gtest/gtest.h>

#include "viewer/font8x8.h"

namespace {

struct glyph_case {
  char code;
  std::array<std::uint8_t, 8> rows;
};

TEST(Font8x8, GlyphsAreTheStandardCharacterSet) {
  const std::vector<glyph_case> cases = {
      {'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
      {'0', {0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00}},
      {' ', {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const glyph_case& c : cases) {
    // The table starts at first_glyph_code, not at code zero, so each lookup subtracts it.
    EXPECT_EQ(font8x8[c.code - first_glyph_code], c.rows) << "glyph " << c.code;
  }
}

}  // namespace
