#pragma once
// A small xorshift generator for tests that sweep random cases: the same
// sequence on every platform and compiler.
#include <cstdint>

class dice {
 public:
  // The state starts at seed * multiplier + offset; each sweep keeps the
  // constants it was written with, and so its cases.
  dice(uint32_t seed, uint32_t offset, uint32_t multiplier = 2654435761u)
      : state_(seed * multiplier + offset) {}

  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }
  float uniform_float(double lo, double hi) { return static_cast<float>(uniform(lo, hi)); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }
  int pick(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};
