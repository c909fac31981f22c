#include "core/vector.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/vexa/support/dice.h"

namespace {

// The conversion written out test by test, as the shading's colour terms
// define it.
int16_t plain_trunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 32767.0) return 32767;
  if (value <= -32768.0) return -32768;
  return static_cast<int16_t>(value);
}

TEST(VectorTest, TruncToInt16AgreesWithThePlainConversion) {
  const double inf = std::numeric_limits<double>::infinity();
  const double edges[] = {0.0,
                          -0.0,
                          0.5,
                          -0.999999,
                          1.0,
                          32766.999999,
                          32767.0,
                          32767.5,
                          std::nextafter(32768.0, 0.0),
                          32768.0,
                          32768.5,
                          -32767.5,
                          -32768.0,
                          -32768.5,
                          std::nextafter(-32769.0, 0.0),
                          -32769.0,
                          -32769.5,
                          1e300,
                          -1e300,
                          inf,
                          -inf,
                          std::numeric_limits<double>::quiet_NaN(),
                          -std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::denorm_min(),
                          -std::numeric_limits<double>::denorm_min()};
  for (double value : edges) EXPECT_EQ(trunc_to_int16(value), plain_trunc(value)) << value;

  dice d(1, 99);
  for (int i = 0; i < 200000; ++i) {
    // Any bit pattern (NaNs, infinities, subnormals), then values near the
    // ends of the range.
    const uint64_t bits = (static_cast<uint64_t>(d.next()) << 32) | d.next();
    const double any = std::bit_cast<double>(bits);
    ASSERT_EQ(trunc_to_int16(any), plain_trunc(any)) << any;
    const double near_end = d.uniform(-33000.0, 33000.0);
    ASSERT_EQ(trunc_to_int16(near_end), plain_trunc(near_end)) << near_end;
  }
}

TEST(VectorTest, NormalizeByAGivenSumIsNormalize) {
  dice d(2, 7);
  for (int i = 0; i < 100000; ++i) {
    vector v{d.uniform_float(-1e3, 1e3), d.uniform_float(-1e-3, 1e-3), 0.0f};
    if (d.chance(0.1)) v.z = d.uniform_float(-1e30, 1e30);
    if (d.chance(0.05)) v = {0.0f, 0.0f, 0.0f};
    vector want = v;
    vec_normalize(want);
    vector got = v;
    vec_normalize_by(got, dot(v, v));
    ASSERT_EQ(std::bit_cast<uint32_t>(got.x), std::bit_cast<uint32_t>(want.x));
    ASSERT_EQ(std::bit_cast<uint32_t>(got.y), std::bit_cast<uint32_t>(want.y));
    ASSERT_EQ(std::bit_cast<uint32_t>(got.z), std::bit_cast<uint32_t>(want.z));
  }
  vector three_four{3.0f, 0.0f, 4.0f};
  vec_normalize_by(three_four, 25.0);
  EXPECT_EQ(three_four.x, 0.6f);
  EXPECT_EQ(three_four.z, 0.8f);
}

}  // namespace
