#pragma once
// Where an object's intersect routine can report a hit: a box that holds
// every point the routine accepts, derived from the routine's own test (not
// from the extent slot, which skewed flats and turned rings reach outside).
//
// The box already allows for the routine's rounding relative to the object
// itself. What depends on the ray is left to the caller: a hit seen from a
// ray whose origin is o lies within
//   LINEAR_PAD * (max |o.k| + max distance from o to the box, per axis)
// of the box, and for a sphere additionally within the root pad of
// sphere_root_pad below.
#include <cstdint>

#include "core/object_node.h"

enum class hit_reach : int8_t {
  bounded,   // every accepted hit lies in the box
  never,     // the routine never reports a hit (a flat with a zero normal)
  anywhere,  // no usable box (degenerate, non-finite or too large): test always
};

struct hit_bound {
  hit_reach reach = hit_reach::anywhere;
  double lower[3] = {0.0, 0.0, 0.0};
  double upper[3] = {0.0, 0.0, 0.0};
  // Spheres only: the radius whose square the routine compares; negative for
  // every other type. Its root test needs the wider pad of sphere_root_pad.
  double sphere_radius = -1.0;
};

// Coordinates, sizes and ray components beyond this magnitude are not
// bounded: the routines' intermediate values could overflow there.
constexpr double BOUND_LIMIT = 1.0e8;

// Relative rounding of one float operation.
constexpr double FLOAT_ROUNDING = 1.0 / 16777216.0;

// Ray-dependent pad per unit of distance (see above), generous on purpose.
constexpr double LINEAR_PAD = 64.0 * FLOAT_ROUNDING;

// The sphere's discriminant loses half its digits near a tangent: a ray
// whose origin lies within far (per axis) of the centre can be accepted up to
// this much outside a sphere of the given radius. Monotone: more for a larger
// far, less for a larger radius.
double sphere_root_pad(double far, double radius);
// The factor of far in that pad, for callers that evaluate it themselves:
// the pad is min(k, k * k / (2 * radius)) with k = ROOT_PAD * far.
extern const double ROOT_PAD;

// The bound of one node of the world tree (any type that can stand in it).
hit_bound bound_of_hits(const object_node& node);

// Per family; each expects a prepared node of its own type.
// LINE, LAMP, OBSERVER, SKY and the unused types never stand in the tree:
// their hits are not bounded.
hit_bound unbounded_hits(const object_node& node);
hit_bound sphere_hit_bound(const object_node& node);
hit_bound parallelogram_hit_bound(const object_node& node);
hit_bound triangle_hit_bound(const object_node& node);
hit_bound ring_hit_bound(const object_node& node);
hit_bound quadratic_hit_bound(const object_node& node);
hit_bound bbox_hit_bound(const object_node& node);
