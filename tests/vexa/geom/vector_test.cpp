/*
 * Checks trunc_to_int16, vec_normalize and vec_normalize_by bit for bit against reference forms
 * written out here, first on chosen edge values and then on many random inputs drawn from dice.
 */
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
  // NaN of either sign gives 0 and values at or past either end saturate; the rest truncate toward
  // zero, so −0.999999 gives 0, 32767.5 gives 32767 and −32768.5 gives −32768.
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
  // The edges sit on both sides of each limit, with nextafter giving the last double below 32768
  // and the one just above −32769.
  for (double value : edges) EXPECT_EQ(trunc_to_int16(value), plain_trunc(value)) << value;

  dice d(1, 99);
  for (int i = 0; i < 200000; ++i) {
    // Any bit pattern (NaNs, infinities, subnormals), then values near the
    // ends of the range.
    const uint64_t bits = (static_cast<uint64_t>(d.next()) << 32) | d.next();
    const double any = std::bit_cast<double>(bits);
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(trunc_to_int16(any), plain_trunc(any)) << any;
    const double near_end = d.uniform(-33000.0, 33000.0);
    ASSERT_EQ(trunc_to_int16(near_end), plain_trunc(near_end)) << near_end;
  }
}

// Normalising written out: the length rounded to float, one division a
// component; a zero vector stays as it is.
vector plain_normalized(const vector& v) {
  // The squares are summed in double, so components near 1e30 do not overflow as their float
  // squares would.
  const double sum = static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                     static_cast<double>(v.z) * v.z;
  const float len = static_cast<float>(std::sqrt(sum));
  if (len == 0.0f) return v;
  return {static_cast<float>(v.x / static_cast<double>(len)),
          static_cast<float>(v.y / static_cast<double>(len)),
          static_cast<float>(v.z / static_cast<double>(len))};
}

// Comparing bit patterns tells −0 from +0 and one NaN from another, which float equality would
// not.
void expect_same_bits(const vector& got, const vector& want) {
  ASSERT_EQ(std::bit_cast<uint32_t>(got.x), std::bit_cast<uint32_t>(want.x));
  ASSERT_EQ(std::bit_cast<uint32_t>(got.y), std::bit_cast<uint32_t>(want.y));
  ASSERT_EQ(std::bit_cast<uint32_t>(got.z), std::bit_cast<uint32_t>(want.z));
}

TEST(VectorTest, NormalizeWithOrWithoutAGivenSumIsThePlainForm) {
  dice d(2, 7);
  for (int i = 0; i < 100000; ++i) {
    // Components of one scale, so that each counts in the sum; now and then
    // one far larger, or the zero vector.
    const double scale = std::pow(10.0, d.uniform(-15.0, 15.0));
    vector v{d.uniform_float(-scale, scale), d.uniform_float(-scale, scale),
             d.uniform_float(-scale, scale)};
    // A component far larger than the rest leaves their squares lost in the sum.
    if (d.chance(0.1)) v.z = d.uniform_float(-1e30, 1e30);
    if (d.chance(0.05)) v = {0.0f, 0.0f, 0.0f};
    const vector want = plain_normalized(v);
    vector got = v;
    vec_normalize(got);
    expect_same_bits(got, want);
    got = v;
    vec_normalize_by(got, dot(v, v));
    expect_same_bits(got, want);
    // The ASSERTs inside expect_same_bits only leave that helper, so the loop checks for a fatal
    // failure itself and stops.
    if (HasFatalFailure()) return;
  }
  // A 3-4-5 case: sum 25, length 5, so x and z become 0.6 and 0.8.
  vector three_four{3.0f, 0.0f, 4.0f};
  vec_normalize_by(three_four, 25.0);
  EXPECT_EQ(three_four.x, 0.6f);
  EXPECT_EQ(three_four.z, 0.8f);
}

}  // namespace
