#pragma once
// Four floats handled together: SSE2 where the compiler offers it, plain
// arrays elsewhere (the browser build). Both give the same bits: each lane
// is one IEEE single operation, and min and max pick their second argument
// when the first comparison fails, as the SSE2 instructions do.
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SSE2__)

struct float_lanes {
  __m128 v;
};

inline float_lanes lanes_load(const float* p) { return {_mm_load_ps(p)}; }
inline float_lanes lanes_all(float x) { return {_mm_set1_ps(x)}; }
inline float_lanes operator+(float_lanes a, float_lanes b) { return {_mm_add_ps(a.v, b.v)}; }
inline float_lanes operator-(float_lanes a, float_lanes b) { return {_mm_sub_ps(a.v, b.v)}; }
inline float_lanes operator*(float_lanes a, float_lanes b) { return {_mm_mul_ps(a.v, b.v)}; }
// a < b ? a : b
inline float_lanes lanes_min(float_lanes a, float_lanes b) { return {_mm_min_ps(a.v, b.v)}; }
// a > b ? a : b
inline float_lanes lanes_max(float_lanes a, float_lanes b) { return {_mm_max_ps(a.v, b.v)}; }

// Lane masks: all ones where the comparison holds.
struct lane_mask {
  __m128 v;
};
inline lane_mask lanes_ge_zero(float_lanes a) { return {_mm_cmpge_ps(a.v, _mm_setzero_ps())}; }
inline lane_mask operator&(lane_mask a, lane_mask b) { return {_mm_and_ps(a.v, b.v)}; }
// m ? yes : no, lane by lane.
inline float_lanes lanes_select(lane_mask m, float_lanes yes, float_lanes no) {
  return {_mm_or_ps(_mm_and_ps(m.v, yes.v), _mm_andnot_ps(m.v, no.v))};
}
// Bit k set where lane k of a is at most lane k of b.
inline unsigned lanes_le_bits(float_lanes a, float_lanes b) {
  return static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(a.v, b.v)));
}
// |a|, lane by lane (the sign bit cleared, -0 included).
inline float_lanes lanes_abs(float_lanes a) { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v)}; }
// yes where the sign bit of a is set (-0 included), else +0.
inline float_lanes lanes_if_negative(float_lanes a, float_lanes yes) {
  return {_mm_and_ps(_mm_castsi128_ps(_mm_srai_epi32(_mm_castps_si128(a.v), 31)), yes.v)};
}
// Bit k set where p[k] equals v (p 16-byte aligned).
inline unsigned lanes_equal_bits(const uint32_t* p, uint32_t v) {
  const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i same = _mm_cmpeq_epi32(x, _mm_set1_epi32(static_cast<int>(v)));
  return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(same)));
}

#else

struct float_lanes {
  float v[4];
};

inline float_lanes lanes_load(const float* p) { return {{p[0], p[1], p[2], p[3]}}; }
inline float_lanes lanes_all(float x) { return {{x, x, x, x}}; }

template <typename F>
inline float_lanes lanes_apply(float_lanes a, float_lanes b, F f) {
  return {{f(a.v[0], b.v[0]), f(a.v[1], b.v[1]), f(a.v[2], b.v[2]), f(a.v[3], b.v[3])}};
}
inline float_lanes operator+(float_lanes a, float_lanes b) {
  return lanes_apply(a, b, [](float x, float y) { return x + y; });
}
inline float_lanes operator-(float_lanes a, float_lanes b) {
  return lanes_apply(a, b, [](float x, float y) { return x - y; });
}
inline float_lanes operator*(float_lanes a, float_lanes b) {
  return lanes_apply(a, b, [](float x, float y) { return x * y; });
}
inline float_lanes lanes_min(float_lanes a, float_lanes b) {
  return lanes_apply(a, b, [](float x, float y) { return x < y ? x : y; });
}
inline float_lanes lanes_max(float_lanes a, float_lanes b) {
  return lanes_apply(a, b, [](float x, float y) { return x > y ? x : y; });
}

struct lane_mask {
  bool v[4];
};
inline lane_mask lanes_ge_zero(float_lanes a) {
  return {{a.v[0] >= 0.0f, a.v[1] >= 0.0f, a.v[2] >= 0.0f, a.v[3] >= 0.0f}};
}
inline lane_mask operator&(lane_mask a, lane_mask b) {
  return {{a.v[0] && b.v[0], a.v[1] && b.v[1], a.v[2] && b.v[2], a.v[3] && b.v[3]}};
}
inline float_lanes lanes_select(lane_mask m, float_lanes yes, float_lanes no) {
  float_lanes r;
  for (int k = 0; k < 4; ++k) r.v[k] = m.v[k] ? yes.v[k] : no.v[k];
  return r;
}
inline unsigned lanes_le_bits(float_lanes a, float_lanes b) {
  unsigned bits = 0;
  for (int k = 0; k < 4; ++k)
    if (a.v[k] <= b.v[k]) bits |= 1u << k;
  return bits;
}
inline float_lanes lanes_abs(float_lanes a) {
  float_lanes r;
  for (int k = 0; k < 4; ++k) r.v[k] = std::fabs(a.v[k]);
  return r;
}
inline float_lanes lanes_if_negative(float_lanes a, float_lanes yes) {
  float_lanes r;
  for (int k = 0; k < 4; ++k) r.v[k] = std::signbit(a.v[k]) ? yes.v[k] : 0.0f;
  return r;
}
inline unsigned lanes_equal_bits(const uint32_t* p, uint32_t v) {
  unsigned bits = 0;
  for (int k = 0; k < 4; ++k)
    if (p[k] == v) bits |= 1u << k;
  return bits;
}

#endif
