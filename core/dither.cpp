/*
 * Implements one step of the dither generator, and a jump over many steps that composes the affine
 * step with itself by squaring.
 */
#include "core/dither.h"

namespace {

// x -> multiplier * x + increment, modulo 65536.
struct affine_step {
  uint16_t multiplier;
  uint16_t increment;
};

constexpr affine_step ONE_DRAW{73, 97};

// The map `first` followed by `second`.
affine_step then(const affine_step& first, const affine_step& second) {
  const uint32_t m = second.multiplier;
  // Applying first and then second gives (m2·m1)x + (m2·c1 + c2). The 32-bit products are cut to
  // 16 bits, which is exact modulo 65536.
  return {static_cast<uint16_t>(m * first.multiplier),
          static_cast<uint16_t>(m * first.increment + second.increment)};
}

uint16_t apply(const affine_step& step, uint16_t x) {
  return static_cast<uint16_t>(static_cast<uint32_t>(step.multiplier) * x + step.increment);
}

}  // namespace

int16_t dither_random(int16_t& state) {
  state = static_cast<int16_t>(static_cast<uint16_t>(state * 73 + 97));
  return static_cast<int16_t>(state % 63);
}

int16_t dither_advance(int16_t state, uint64_t draws) {
  affine_step power = ONE_DRAW;
  auto x = static_cast<uint16_t>(state);
  // For each set bit of draws, the matching power is applied. For example, draws = 5 (binary 101)
  // applies one step, then four steps.
  for (; draws != 0; draws >>= 1) {
    if ((draws & 1) != 0) x = apply(power, x);
    power = then(power, power);
  }
  return static_cast<int16_t>(x);
}
