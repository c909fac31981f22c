#pragma once
// The bounding group's slot routines.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/object_node.h"
#include "core/vector.h"
#include "geom/bbox_lanes.h"

int16_t bbox_intersect(const object_node& line, const object_node& node, float& dist);

// A ray prepared once for many group box tests: its reciprocal direction
// turns the test's divisions into multiplications.
struct box_ray {
  double origin[3];
  double inverse[3];  // 1 / direction
  // The same in floats for the four-lane first try, the fourth lane 0.
  alignas(16) float lane_origin[4];
  alignas(16) float lane_inverse[4];
  // Some |direction| < 0.001: the test's parallel rule applies, and the
  // ray is left to bbox_intersect.
  bool parallel;
  // Every lane_inverse is a normal float (and none is parallel): the float
  // first try may decide.
  bool lanes_usable;
};

inline box_ray make_box_ray(const object_node& line) {
  const vector& o = ray_origin(line);
  const vector& d = ray_direction(line);
  box_ray r;
  r.origin[0] = o.x;
  r.origin[1] = o.y;
  r.origin[2] = o.z;
  r.inverse[0] = 1.0 / static_cast<double>(d.x);
  r.inverse[1] = 1.0 / static_cast<double>(d.y);
  r.inverse[2] = 1.0 / static_cast<double>(d.z);
  r.parallel = std::fabs(d.x) < 0.001 || std::fabs(d.y) < 0.001 || std::fabs(d.z) < 0.001;
  r.lane_origin[0] = o.x;
  r.lane_origin[1] = o.y;
  r.lane_origin[2] = o.z;
  r.lane_origin[3] = 0.0f;
  for (int k = 0; k < 3; ++k) r.lane_inverse[k] = static_cast<float>(r.inverse[k]);
  r.lane_inverse[3] = 0.0f;
  // A subnormal inverse is too coarse for the float first try's margins
  // (and no number fails the comparisons).
  constexpr float smallest_normal = std::numeric_limits<float>::min();
  r.lanes_usable = !r.parallel && std::fabs(r.lane_inverse[0]) >= smallest_normal &&
                   std::fabs(r.lane_inverse[1]) >= smallest_normal &&
                   std::fabs(r.lane_inverse[2]) >= smallest_normal;
  return r;
}

// bbox_meets without the float first try: the slabs in doubles, then
// bbox_intersect itself.
bool bbox_meets_closely(const box_ray& ray, const object_node& line, const object_node& node);

// The verdict of bbox_intersect for the ray, bit for bit: a hit or miss that
// the multiplied slabs decide by a wide margin is taken from them, in floats
// first and then in doubles; one near a tie of the rounded entry and exit
// distances goes to bbox_intersect itself.
[[gnu::always_inline]] inline bool bbox_meets(const box_ray& ray, const object_node& line,
                                              const object_node& node) {
  bool hit = false;
  if (ray.lanes_usable && bbox_lanes_decide(ray.lane_origin, ray.lane_inverse, node, hit))
    return hit;
  return bbox_meets_closely(ray, line, node);
}
void bbox_extent(vector& lower, vector& upper, const object_node& node);
void bbox_offset(object_node& node, const vector& displacement);
void bbox_resize(object_node& node, const vector& scale);
