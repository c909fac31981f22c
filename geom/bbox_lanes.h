#pragma once
// The group box test's first try: the six slab distances of the ray in
// floats, four lanes at a time, deciding only where their margins leave no
// doubt about the verdict bbox_intersect would give.
//
// Each distance here is (bound - origin) * inverse in floats, the inverse
// being 1 / direction rounded to a normal float: three roundings, so within
// about 3 * 2^-24 (relative) of the exact quotient, plus half the smallest
// subnormal where a product underflows. The test's own distance, the
// quotient in doubles rounded to float, is within 2^-24 of it. The margins
// cover the sum of both for the entry and the exit many times over.
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/object_node.h"

constexpr float LANES_RELATIVE_MARGIN = 1.0f / 262144.0f;  // 2^-18
constexpr float LANES_ABSOLUTE_MARGIN = 1.0e-36f;
// Distances beyond this are left to the closer tries.
constexpr float LANES_REACH = 1.0e30f;

// The box is read as four floats from lower.x and four from upper.x; the
// fourth of each is cleared before use.
static_assert(offsetof(object_node, upper) == offsetof(object_node, lower) + 3 * sizeof(float));
static_assert(offsetof(object_node, scalar) == offsetof(object_node, upper) + 3 * sizeof(float));

// True with the verdict in hit when the floats decide it, false when the
// ray and box are too close to a tie (or too far, or not numbers). origin
// and inverse: the ray's, with 0 in the fourth lane; each inverse normal.
[[gnu::always_inline]] inline bool bbox_lanes_decide(const float origin[4], const float inverse[4],
                                                     const object_node& node, bool& hit) {
#if defined(__SSE2__)
  const __m128 o = _mm_load_ps(origin);
  const __m128 inv = _mm_load_ps(inverse);
  const __m128 t_low = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&node.lower.x), o), inv);
  const __m128 t_high = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&node.upper.x), o), inv);

  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  const __m128 reach = _mm_set1_ps(LANES_REACH);
  const __m128 bounded = _mm_and_ps(_mm_cmple_ps(_mm_and_ps(t_low, magnitude), reach),
                                    _mm_cmple_ps(_mm_and_ps(t_high, magnitude), reach));
  if ((_mm_movemask_ps(bounded) & 7) != 7) return false;

  // Lane 3 takes part as an entry at 0 and an exit at infinity: the largest
  // entry is then at least 0, so "exit before the origin" is a miss too.
  const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
  const __m128 infinity = _mm_set_ps(INFINITY, 0.0f, 0.0f, 0.0f);
  __m128 entry = _mm_and_ps(_mm_min_ps(t_low, t_high), xyz);
  __m128 exit = _mm_or_ps(_mm_and_ps(_mm_max_ps(t_low, t_high), xyz), infinity);
  entry = _mm_max_ps(entry, _mm_shuffle_ps(entry, entry, _MM_SHUFFLE(1, 0, 3, 2)));
  entry = _mm_max_ps(entry, _mm_shuffle_ps(entry, entry, _MM_SHUFFLE(2, 3, 0, 1)));
  exit = _mm_min_ps(exit, _mm_shuffle_ps(exit, exit, _MM_SHUFFLE(1, 0, 3, 2)));
  exit = _mm_min_ps(exit, _mm_shuffle_ps(exit, exit, _MM_SHUFFLE(2, 3, 0, 1)));
  const float near = _mm_cvtss_f32(entry);
  const float far = _mm_cvtss_f32(exit);

  const float margin =
      LANES_RELATIVE_MARGIN * (std::fabs(near) + std::fabs(far)) + LANES_ABSOLUTE_MARGIN;
  if (near + margin <= far) {
    hit = true;
    return true;
  }
  if (near - margin > far) {
    hit = false;
    return true;
  }
  return false;
#else
  (void)origin;
  (void)inverse;
  (void)node;
  (void)hit;
  return false;
#endif
}
