#pragma once
// The one record for every object of the world and for every ray.
#include <concepts>
#include <cstdint>
#include <type_traits>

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

// The meaning of the shared fields depends on the type; read and write them
// through the accessors below, never by their generic names.
//
//   type           loc           vect1            vect2       vect3           lower / upper
//   LINE           origin        direction        -           -               -
//   SPHERE         centre        (radius, 0, 0)   -           -               -
//   PARALLELOGRAM  a corner      edge V1          edge V2     -               -
//   TRIANGLE       a corner      edge V1          edge V2     -               -
//   RING           centre        unit V1          unit V2     (RAD_1, RAD_2)  -
//   QUADRATIC      frame origin  DIR (axis)       (A, B, C)   -               limits, relative to loc
//   LAMP           position      (RADIUS, DIST)   -           -               -
//   OBSERVER       eye           LOOKAT - POS     UP          -               -
//   BBOX           -             -                -           -               the group's bounds
//   SKY            -             -                -           -               -
//
// scalar is a QUADRATIC's D. surface_const is set by prepare: a SPHERE's
// radius squared, or a flat shape's plane_normal . loc; edge1_sq, edge2_sq
// and plane_normal are the flat shapes', the turn_ fields a QUADRATIC's. A
// LAMP's colour is its cinfo.amb; no other attribute of it is read.
struct object_node {
  int16_t type;
  int16_t inside;       // LINE: 1 while the ray runs inside a transmitting object
  int16_t depth;        // LINE: 0 for a primary ray, parent's depth + 1 otherwise
  int16_t shape_flags;  // set by prepare; takes what would be padding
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

// Accessors: each takes a node or a const node and gives a reference of the
// same constness to the field that holds the named value.
template <typename Node>
concept node_type = std::same_as<std::remove_const_t<Node>, object_node>;

// LINE
inline auto& ray_origin(node_type auto& n) { return n.loc; }
inline auto& ray_direction(node_type auto& n) { return n.vect1; }  // need not be unit length

// SPHERE
inline auto& sphere_centre(node_type auto& n) { return n.loc; }
inline auto& sphere_radius(node_type auto& n) { return n.vect1.x; }
inline auto& sphere_radius_sq(node_type auto& n) { return n.surface_const; }  // set by prepare

// PARALLELOGRAM, TRIANGLE and RING: the plane through flat_origin spanned by
// flat_v1 and flat_v2.
inline auto& flat_origin(node_type auto& n) { return n.loc; }  // a corner, or a ring's centre
inline auto& flat_v1(node_type auto& n) { return n.vect1; }    // an edge, or a ring's unit V1
inline auto& flat_v2(node_type auto& n) { return n.vect2; }
inline auto& plane_const(node_type auto& n) { return n.surface_const; }  // set by prepare
inline auto& ring_inner_radius(node_type auto& n) { return n.vect3.x; }
inline auto& ring_outer_radius(node_type auto& n) { return n.vect3.y; }

// QUADRATIC: A x^2 + B y^2 + C z^2 = D in its own frame, centred at
// quadric_origin with its y axis along quadric_axis.
inline auto& quadric_origin(node_type auto& n) { return n.loc; }
inline auto& quadric_axis(node_type auto& n) { return n.vect1; }
inline auto& quadric_abc(node_type auto& n) { return n.vect2; }
inline auto& quadric_d(node_type auto& n) { return n.scalar; }
inline auto& quadric_min(node_type auto& n) { return n.lower; }  // relative to the origin
inline auto& quadric_max(node_type auto& n) { return n.upper; }
// Set by prepare: QUADRIC_TURNED when the axis is not exactly (0, 1, 0); the
// bits above it are the quadric routines' own.
inline auto& quadric_flags(node_type auto& n) { return n.shape_flags; }
constexpr int16_t QUADRIC_TURNED = 1;

// LAMP
inline auto& lamp_position(node_type auto& n) { return n.loc; }
inline auto& lamp_radius(node_type auto& n) { return n.vect1.x; }  // read, never used
inline auto& lamp_dist(node_type auto& n) { return n.vect1.y; }    // full strength at this distance
inline auto& lamp_color(node_type auto& n) { return n.cinfo.amb; }

// OBSERVER
inline auto& observer_eye(node_type auto& n) { return n.loc; }
inline auto& observer_direction(node_type auto& n) { return n.vect1; }  // unit after set-up
inline auto& observer_up(node_type auto& n) { return n.vect2; }

// A new node from the node heap, linked nowhere. Reports message 4 with code
// 803 when the node budget is spent.
object_node* create_object(int16_t type, const vector& loc, const vector& vect1,
                           const vector& vect2, const vector& vect3, const color_info* cinfo,
                           pattern_record* pattern, pattern_record* remove, const char* name,
                           const vector& upper, const vector& lower, double scalar, double xmult,
                           double ymult);

// A LINE node with every vector zero and inside 0, for callers that keep a
// ray on the heap.
object_node* create_ray();

// A LINE node held by value, for the per-ray paths that must not allocate.
object_node make_ray();
