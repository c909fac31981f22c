#pragma once
// The dither noise generator: a 16-bit linear congruential state
// (x * 73 + 97 modulo 65536) that starts at DITHER_START. The caller keeps
// the state, one per tracer context.
#include <cstdint>

constexpr int16_t DITHER_START = 43;

// Steps the state once; returns its remainder by 63 (-62..62).
int16_t dither_random(int16_t& state);

// The state after `draws` steps from `state`, without making them: the steps
// compose to one affine map, raised to the power by squaring.
int16_t dither_advance(int16_t state, uint64_t draws);
