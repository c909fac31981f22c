#pragma once
// The bounding group's slot routines.
#include <cstdint>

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

box_ray make_box_ray(const object_node& line);

// bbox_meets without the float first try: the slabs in doubles, then
// bbox_intersect itself.
bool bbox_meets_closely(const box_ray& ray, const object_node& line, const object_node& node);

// The verdict of bbox_intersect for the ray, bit for bit: a hit or miss that
// the multiplied slabs decide by a wide margin is taken from them, in floats
// first and then in doubles; one near a tie of the rounded entry and exit
// distances goes to bbox_intersect itself.
inline bool bbox_meets(const box_ray& ray, const object_node& line, const object_node& node) {
  bool hit = false;
  if (ray.lanes_usable && bbox_lanes_decide(ray.lane_origin, ray.lane_inverse, node, hit))
    return hit;
  return bbox_meets_closely(ray, line, node);
}
void bbox_extent(vector& lower, vector& upper, const object_node& node);
void bbox_offset(object_node& node, const vector& displacement);
void bbox_resize(object_node& node, const vector& scale);
