#pragma once
// The box test of the hierarchies' nodes: four children at once, in floats.
//
// It never rejects a box that box_may_meet (the reference, in doubles)
// accepts. Its pad is that of box_may_meet with the linear factor raised by
// 16 float roundings per unit of distance, which covers the few roundings of
// this test: each computed slab distance is that of a plane moved by at most
// about 4.3 roundings times (far + pad) along its axis. The sphere factor is
// raised by 64 roundings so the float square stays above the exact one, and
// every step is monotone in far, so rounding far down costs nothing the
// margins do not cover. Nothing here overflows: coordinates and components
// stay below BOUND_LIMIT and a slab axis's inverse below 1e20.
#include <cstdint>

#include "core/ray_bundle.h"
#include "shade/float_lanes.h"
#include "shade/list_hierarchy.h"

// The ray's values in every lane, made once per list searched.
struct lane_ray {
  float_lanes origin[3];
  float_lanes inverse[3];
  float_lanes neg_inverse[3];
  float_lanes reach;
  float_lanes linear_pad;
  float_lanes root_pad;
  float_lanes minus_infinity;
  float_lanes plus_infinity;
};

lane_ray make_lane_ray(const search_index& index, const search_ray& ray);

// The node's boxes seen from an origin: each face's distance from it along
// its axis, widened by the pad, and where the reach begins.
struct padded_sides {
  float_lanes low_side[3];   // origin - lower + pad
  float_lanes high_side[3];  // upper - origin + pad
  float_lanes t_start;       // 0, or -infinity where the whole line counts
};

inline padded_sides pad_sides(const wide_node& node, const float_lanes origin[3], float_lanes reach,
                              float_lanes linear_pad, float_lanes root_pad,
                              float_lanes minus_infinity) {
  float_lanes below[3];  // origin - lower: at least 0 with the origin above the lower face
  float_lanes above[3];  // upper - origin
  for (int k = 0; k < 3; ++k) {
    below[k] = origin[k] - lanes_load(node.lower[k]);
    above[k] = lanes_load(node.upper[k]) - origin[k];
  }
  const float_lanes far =
      lanes_max(lanes_max(lanes_max(below[0], above[0]), lanes_max(below[1], above[1])),
                lanes_max(below[2], above[2]));
  const float_lanes inverse_radius = lanes_load(node.inv_two_radius);
  const float_lanes k_root = far * root_pad;
  // A NaN square (0 times an infinite inverse radius) leaves k_root.
  const float_lanes root = lanes_min(k_root * k_root * lanes_abs(inverse_radius), k_root);
  const float_lanes pad = (far + reach) * linear_pad + root;

  padded_sides sides;
  for (int k = 0; k < 3; ++k) {
    sides.low_side[k] = below[k] + pad;
    sides.high_side[k] = above[k] + pad;
  }
  // The reach begins at the origin, or (sign bit set) anywhere on the line.
  sides.t_start = lanes_if_negative(inverse_radius, minus_infinity);
  return sides;
}

// Bit k set when the ray may meet what lane k of the node holds; an unused
// lane may be reported too. slab_axes: every axis rule is slab.
template <bool slab_axes>
inline unsigned wide_node_reaches(const wide_node& node, const lane_ray& lanes,
                                  const search_ray& ray) {
  const padded_sides sides = pad_sides(node, lanes.origin, lanes.reach, lanes.linear_pad,
                                       lanes.root_pad, lanes.minus_infinity);
  float_lanes t_near = sides.t_start;
  float_lanes t_far = lanes.plus_infinity;
  for (int k = 0; k < 3; ++k) {
    const float_lanes low_side = sides.low_side[k];
    const float_lanes high_side = sides.high_side[k];
    if (!slab_axes && ray.rule[k] != axis_rule::slab) {
      if (ray.rule[k] == axis_rule::unbounded) continue;
      const lane_mask inside = lanes_ge_zero(low_side) & lanes_ge_zero(high_side);
      float_lanes t0 = lanes.minus_infinity;
      float_lanes t1 = lanes.plus_infinity;
      if (ray.rule[k] == axis_rule::zero_slab) {
        // Outside the slab a ray that does not move along it never enters.
        t0 = lanes_select(inside, t0, lanes.plus_infinity);
        t1 = lanes_select(inside, t1, lanes.minus_infinity);
      } else {
        const float_lanes s0 = low_side * lanes.neg_inverse[k];
        const float_lanes s1 = high_side * lanes.inverse[k];
        t0 = lanes_select(inside, t0, lanes_min(s0, s1));
        t1 = lanes_select(inside, t1, lanes_max(s0, s1));
      }
      t_near = lanes_max(t_near, t0);
      t_far = lanes_min(t_far, t1);
      continue;
    }
    const float_lanes s0 = low_side * lanes.neg_inverse[k];
    const float_lanes s1 = high_side * lanes.inverse[k];
    t_near = lanes_max(t_near, lanes_min(s0, s1));
    t_far = lanes_min(t_far, lanes_max(s0, s1));
  }
  return lanes_le_bits(t_near, t_far);
}

// The same without the lanes marked EMPTY_LANE.
template <bool slab_axes>
inline unsigned wide_node_meets(const wide_node& node, const lane_ray& lanes,
                                const search_ray& ray) {
  return wide_node_reaches<slab_axes>(node, lanes, ray) & ~lanes_equal_bits(node.child, EMPTY_LANE);
}

// A bundle's values in every lane (shade/ray_bundle.h): the common origin
// and reach, and per axis the ends of the interval of the rays' inverses.
struct bundle_lanes {
  float_lanes origin[3];
  float_lanes inverse_low[3];
  float_lanes inverse_high[3];
  float_lanes neg_inverse_low[3];   // -inverse_high
  float_lanes neg_inverse_high[3];  // -inverse_low
  float_lanes reach;
  float_lanes linear_pad;
  float_lanes root_pad;
  float_lanes minus_infinity;
  float_lanes plus_infinity;
};

bundle_lanes make_bundle_lanes(const search_index& index, const ray_bundle& bundle);

// Bit k set when some ray the bundle covers may meet what lane k holds.
//
// A covered ray has the bundle's origin and reach bit for bit and only slab
// axes, so its test above computes the same sides and t_start; only its
// inverses differ, each within the bundle's interval. Rounding is monotone
// (a <= b gives fl(x * a) <= fl(x * b) for x >= 0, the reverse for x <= 0)
// and nothing here is NaN (sides finite, inverses finite and non-zero), so
// each of the ray's products low_side * -inverse and high_side * inverse
// lies between the same products taken at the interval's ends. Its t_near
// is then at least the largest of the smallest end products, its t_far at
// most the smallest of the largest, and a box its own test accepts
// (t_near <= t_far) is accepted here too.
inline unsigned wide_node_reaches_bundle(const wide_node& node, const bundle_lanes& lanes) {
  const padded_sides sides = pad_sides(node, lanes.origin, lanes.reach, lanes.linear_pad,
                                       lanes.root_pad, lanes.minus_infinity);
  float_lanes t_near = sides.t_start;
  float_lanes t_far = lanes.plus_infinity;
  for (int k = 0; k < 3; ++k) {
    const float_lanes s0_a = sides.low_side[k] * lanes.neg_inverse_low[k];
    const float_lanes s0_b = sides.low_side[k] * lanes.neg_inverse_high[k];
    const float_lanes s1_a = sides.high_side[k] * lanes.inverse_low[k];
    const float_lanes s1_b = sides.high_side[k] * lanes.inverse_high[k];
    t_near = lanes_max(t_near, lanes_min(lanes_min(s0_a, s0_b), lanes_min(s1_a, s1_b)));
    t_far = lanes_min(t_far, lanes_max(lanes_max(s0_a, s0_b), lanes_max(s1_a, s1_b)));
  }
  return lanes_le_bits(t_near, t_far);
}

// The same without the lanes marked EMPTY_LANE.
inline unsigned wide_node_meets_bundle(const wide_node& node, const bundle_lanes& lanes) {
  return wide_node_reaches_bundle(node, lanes) & ~lanes_equal_bits(node.child, EMPTY_LANE);
}
