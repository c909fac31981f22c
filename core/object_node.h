#pragma once
// The one record for every object of the world and for every ray.
#include <cstdint>

#include "core/color_info.h"
#include "core/vector.h"

struct pattern_record;

enum object_type : int16_t {
  NO_TYPE = 0,
  LINE = 1,
  SPHERE = 2,
  PARALLELOGRAM = 3,
  TRIANGLE = 4,
  LAMP = 5,
  OBSERVER = 6,
  UNUSED_TYPE = 7,
  SKY = 8,
  BBOX = 9,
  RING = 10,
  QUADRATIC = 11,
};
constexpr int OBJECT_TYPE_COUNT = 12;

struct object_node {
  int16_t type;
  int16_t inside;  // LINE: 1 while the ray runs inside a transmitting object
  int16_t depth;   // LINE: 0 for a primary ray, parent's depth + 1 otherwise
  const char* name;
  vector loc, vect1, vect2, vect3, lower, upper;
  float scalar;
  float xmult, ymult;
  color_info cinfo;
  float turn_cos1, turn_sin1, turn_cos2, turn_sin2;
  float surface_const;
  float edge1_sq, edge2_sq;
  vector plane_normal;
  object_node* next;
  object_node* child;
  pattern_record* pattern;
  pattern_record* remove;
};

// A new node from the node heap, linked nowhere. Reports message 4 with code
// 803 when the node budget is spent.
object_node* create_object(int16_t type, const vector& loc, const vector& vect1,
                           const vector& vect2, const vector& vect3,
                           const color_info* cinfo, pattern_record* pattern,
                           pattern_record* remove, const char* name,
                           const vector& upper, const vector& lower, double scalar,
                           double xmult, double ymult);

// A LINE node with every vector zero and inside 0, for callers that keep a
// ray on the heap.
object_node* create_ray();

// A LINE node held by value, for the per-ray paths that must not allocate.
object_node make_ray();
