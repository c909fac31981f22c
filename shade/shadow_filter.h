#pragma once
// The shadow-mode rules of the nearest-hit search, shared by the plain walk
// and the accelerated one.
#include <cstdint>

#include "core/vector.h"
#include "core/world.h"

// All three TRANS components below the colour threshold: the object stops
// the lamp's light.
inline bool is_opaque(const color_triple& trans) {
  return trans.red < world.color_threshold && trans.green < world.color_threshold &&
         trans.blue < world.color_threshold;
}

// A transparent object colours the lamp's light by the square of each TRANS
// fraction.
inline void filter_through(vector& filter, const color_triple& trans) {
  auto factor = [](float f, int16_t t) {
    const double q = t / 63.0;
    return static_cast<float>(f * (q * q));
  };
  filter.x = factor(filter.x, trans.red);
  filter.y = factor(filter.y, trans.green);
  filter.z = factor(filter.z, trans.blue);
}
