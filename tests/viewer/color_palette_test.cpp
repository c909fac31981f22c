/*
 * Tests color_palette matching from the expected outcomes. A pixel joins an entry when each
 * channel is at or above that entry's and at most tolerance higher; otherwise it gets the next
 * entry. A pixel with every channel at or below the tolerance maps to entry 0, which stays black.
 * The table keeps each entry's first colour as RGB bytes.
 */
#include <gtest/gtest.h>

#include "viewer/color_palette.h"

namespace {

using colour = std::array<std::uint8_t, 3>;

// indexes holds the expected entry for each pixel in order; next_entry is the expected value after
// all of them.
struct match_case {
  const char* what;
  std::vector<colour> pixels;
  std::vector<int> indexes;
  int next_entry;
  int tolerance = color_palette::TOLERANCE;
};

TEST(ColorPalette, MatchesWithOneSidedTolerance) {
  // The cases show the default tolerance as 15: 25 against 10 matches, while 46 against 30 opens a
  // new entry. Pixel (9, 20, 30) sits below entry (10, 20, 30), so it gets entry 2.
  const std::vector<match_case> cases = {
      {"flat colour", {{10, 20, 30}, {10, 20, 30}}, {1, 1}, 2},
      {"within tolerance", {{10, 20, 30}, {25, 35, 45}}, {1, 1}, 2},
      {"below an entry", {{10, 20, 30}, {25, 35, 45}, {9, 20, 30}}, {1, 1, 2}, 3},
      {"one above tolerance", {{10, 20, 30}, {10, 20, 46}}, {1, 2}, 3},
      {"never a brighter entry", {{40, 40, 40}, {30, 30, 30}, {45, 45, 45}}, {1, 2, 1}, 3},
      {"dark is black", {{15, 15, 15}, {0, 7, 15}}, {0, 0}, 1},
      {"one channel past black", {{16, 0, 0}, {0, 0, 16}}, {1, 2}, 3},
      {"first match wins", {{20, 20, 20}, {10, 10, 10}, {22, 22, 22}}, {1, 0, 1}, 2},
      {"bytes above 63", {{250, 250, 250}, {255, 255, 255}, {240, 0, 0}}, {1, 1, 2}, 3},
      {"tolerance 0: exact colours",
       {{10, 20, 30}, {10, 20, 31}, {10, 20, 30}, {0, 0, 0}},
       {1, 2, 1, 0},
       3,
       0},
      {"tolerance 0: only black is black", {{0, 0, 1}}, {1}, 2, 0},
      {"tolerance 4", {{10, 20, 30}, {14, 24, 34}, {15, 20, 30}, {4, 4, 4}}, {1, 1, 2, 0}, 3, 4},
      {"tolerance 63: everything is black", {{63, 63, 63}, {1, 2, 3}}, {0, 0}, 1, 63},
  };
  // Each case starts from a fresh palette, so entries never carry over from one case to the next.
  for (const match_case& c : cases) {
    color_palette palette(c.tolerance);
    EXPECT_EQ(palette.tolerance(), c.tolerance);
    for (std::size_t i = 0; i < c.pixels.size(); ++i) {
      const auto& p = c.pixels[i];
      EXPECT_EQ(palette.match_palette(p[0], p[1], p[2]), c.indexes[i]) << c.what << " pixel " << i;
    }
    EXPECT_EQ(palette.next_entry(), c.next_entry) << c.what;
    // This holds whatever the case, even with tolerance 0 and many entries.
    EXPECT_EQ(palette.table()[0], 0) << "entry 0 stays black";
  }
}

// Entry 1 keeps (10, 20, 30) although (25, 35, 45) matched it later, so the table starts with
// black and then the two first colours.
TEST(ColorPalette, EntriesKeepTheFirstColourAndTheTableIsRgb) {
  color_palette palette;
  palette.match_palette(10, 20, 30);
  palette.match_palette(25, 35, 45);
  palette.match_palette(9, 20, 30);
  const std::vector<std::uint8_t> start(palette.table().begin(), palette.table().begin() + 9);
  EXPECT_EQ(start, (std::vector<std::uint8_t>{0, 0, 0, 10, 20, 30, 9, 20, 30}));
}

TEST(ColorPalette, TwoHundredFiftyFiveNewColoursFitTheNextDoesNot) {
  color_palette palette;
  // Falling colours never join an earlier entry.
  for (int k = 0; k < 255; ++k) {
    // k/64 and k%64 lower the blue channel and then the green, giving 255 distinct colours. For
    // example, k = 64 gives (63, 62, 63).
    const auto index = palette.match_palette(63, static_cast<std::uint8_t>(63 - k / 64),
                                             static_cast<std::uint8_t>(63 - k % 64));
    ASSERT_EQ(index, k + 1);
  }
  // Entries 1 to 255 are full; next_entry 256 means the table has no room left.
  EXPECT_EQ(palette.next_entry(), 256);
  EXPECT_EQ(palette.match_palette(63, 63, 63), 1) << "known colours still match";
  EXPECT_EQ(palette.match_palette(3, 3, 3), 0);
  // A full table yields no value for a colour it has never seen, while known colours and black
  // still match.
  EXPECT_FALSE(palette.match_palette(20, 0, 0).has_value());
  palette.reset();
  EXPECT_EQ(palette.next_entry(), 1);
  // After reset, the first new colour takes entry 1 again.
  EXPECT_EQ(palette.match_palette(20, 0, 0), 1);
}

}  // namespace
