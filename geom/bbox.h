#pragma once
// The bounding group's slot routines.
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"

int16_t bbox_intersect(const object_node& line, const object_node& node, float& dist);

// A ray prepared once for many group box tests: its reciprocal direction
// turns the test's divisions into multiplications.
struct box_ray {
  double origin[3];
  double inverse[3];  // 1 / direction
  // Some |direction| < 0.001: the test's parallel rule applies, and the
  // ray is left to bbox_intersect.
  bool parallel;
};

box_ray make_box_ray(const object_node& line);

// The verdict of bbox_intersect for the ray, bit for bit: a hit or miss that
// the multiplied slabs decide by a wide margin is taken from them; one near a
// tie of the rounded entry and exit distances goes to bbox_intersect itself.
bool bbox_meets(const box_ray& ray, const object_node& line, const object_node& node);
void bbox_extent(vector& lower, vector& upper, const object_node& node);
void bbox_offset(object_node& node, const vector& displacement);
void bbox_resize(object_node& node, const vector& scale);
