/*
 * Tests quantize_picture, which takes packed RGB bytes, a width, a height and a dither flag and
 * returns an optional quantized_picture. The result holds a colour table, one index per pixel and
 * an entry count. Entry 0 is kept for black, a few colours are reproduced exactly, many colours
 * are approximated within fixed error bounds, and only the low six bits of each input component
 * matter. The suite is skipped when quantizer_available reports no libimagequant.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "viewer/quantizer.h"

namespace {

using colour = std::array<std::uint8_t, 3>;

// Flattens colours into consecutive R, G, B bytes, the layout quantize_picture reads.
std::vector<std::uint8_t> pixels_of(const std::vector<colour>& colours) {
  std::vector<std::uint8_t> pixels;
  for (const colour& c : colours) pixels.insert(pixels.end(), c.begin(), c.end());
  return pixels;
}

// The table holds three bytes per entry, so index 2 reads bytes 6, 7 and 8.
colour entry(const quantized_picture& picture, std::size_t pixel) {
  const int index = picture.indices[pixel];
  return {picture.table[index * 3], picture.table[index * 3 + 1], picture.table[index * 3 + 2]};
}

// 64 x 64 pixels of 4096 colours: red across, green down, blue mixed.
std::vector<colour> gradient() {
  std::vector<colour> colours;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The blue value (x + y) / 2 stays within 0..63 because x and y are at most 63.
      colours.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                         static_cast<std::uint8_t>((x + y) / 2)});
    }
  }
  return colours;
}

class Quantizer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!quantizer_available()) GTEST_SKIP() << "built without libimagequant";
  }
};

TEST_F(Quantizer, FewColoursAreKeptExactlyAfterBlack) {
  const std::vector<colour> colours = {{10, 20, 30}, {63, 0, 0}, {0, 63, 0},   {10, 20, 30},
                                       {63, 0, 0},   {0, 0, 0},  {63, 63, 63}, {0, 63, 0}};
  // A 4 by 2 picture holding five distinct colours, one of them black.
  const std::optional<quantized_picture> picture =
      quantize_picture(pixels_of(colours), 4, 2, false);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->entries, 6) << "black plus five colours";
  ASSERT_EQ(picture->indices.size(), colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    EXPECT_EQ(entry(*picture, i), colours[i]) << i;
    // Even the black pixel must map to an entry of its own from 1 upward.
    EXPECT_GE(picture->indices[i], 1) << "entry 0 is kept for black";
    EXPECT_LT(picture->indices[i], picture->entries);
  }
  EXPECT_EQ(picture->table[0] | picture->table[1] | picture->table[2], 0);
}

TEST_F(Quantizer, ManyColoursFitTheLargestPaletteClosely) {
  const std::vector<colour> colours = gradient();
  for (const bool dither : {false, true}) {
    const std::optional<quantized_picture> picture =
        quantize_picture(pixels_of(colours), 64, 64, dither);
    ASSERT_TRUE(picture.has_value());
    // 4096 source colours must use more than 200 of the at most 256 entries.
    EXPECT_GT(picture->entries, 200) << dither;
    EXPECT_LE(picture->entries, 256) << dither;
    long error = 0;
    int worst = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      ASSERT_LT(picture->indices[i], picture->entries);
      const colour shown = entry(*picture, i);
      for (int c = 0; c < 3; ++c) {
        const int difference = std::abs(shown[c] - colours[i][c]);
        error += difference;
        worst = std::max(worst, difference);
      }
    }
    // Averaged over the picture, each component is off by less than one
    // step of the 0..63 scale; the tolerance reduction is off by up to 15.
    EXPECT_LT(static_cast<double>(error) / (3.0 * colours.size()), 1.0) << dither;
    // No single component may be off by 8 or more.
    EXPECT_LT(worst, 8) << dither;
  }
}

TEST_F(Quantizer, OnlyTheLowSixBitsCount) {
  // The colour registers keep the low 6 bits: 64 + 5 shows as 5.
  const std::optional<quantized_picture> picture =
      quantize_picture(std::vector<std::uint8_t>{69, 10, 255}, 1, 1, false);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(entry(*picture, 0), (colour{5, 10, 63}));
}

TEST_F(Quantizer, EmptyPictureUsesOnlyBlack) {
  // An empty buffer with a nonzero width and zero height still succeeds, leaving only the black
  // entry.
  const std::optional<quantized_picture> picture = quantize_picture({}, 320, 0, true);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->entries, 1);
  EXPECT_TRUE(picture->indices.empty());
}

}  // namespace
