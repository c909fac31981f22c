/*
 * Builds object_node values field by field for the geometry tests, each from a zeroed node of one
 * type, so a test sees a shape exactly as stored and can run its prepare slot separately through
 * prepared.
 */
#pragma once
// Object nodes built directly, as the scene commands would leave them.
#include "core/object_node.h"
#include "geom/bbox.h"
#include "geom/flat.h"
#include "geom/object_ops.h"
#include "geom/placement.h"
#include "geom/quadric.h"
#include "geom/sphere.h"

namespace shapes {

// The value-initialised node has every field zero; only the two multipliers are set to 1, and each
// builder below starts from this node.
inline object_node node_of(int16_t type) {
  object_node n{};
  n.type = type;
  n.xmult = 1.0f;
  n.ymult = 1.0f;
  return n;
}

// Starts from make_ray rather than node_of, then puts the origin in loc and the direction in
// vect1.
inline object_node ray(vector origin, vector direction) {
  object_node r = make_ray();
  r.loc = origin;
  r.vect1 = direction;
  return r;
}

inline object_node sphere(vector centre, float radius) {
  object_node n = node_of(SPHERE);
  n.loc = centre;
  // The radius lives in vect1.x; y and z stay zero.
  n.vect1 = {radius, 0.0f, 0.0f};
  return n;
}

inline object_node flat(int16_t type, vector corner, vector v1, vector v2) {
  object_node n = node_of(type);
  n.loc = corner;
  n.vect1 = v1;
  n.vect2 = v2;
  return n;
}

inline object_node ring(vector centre, vector axis1, vector axis2, float inner, float outer) {
  // A ring is a flat node of type RING whose two axes are normalised, with the inner and outer
  // radii kept in vect3.x and vect3.y.
  object_node n = flat(RING, centre, axis1, axis2);
  vec_normalize(n.vect1);
  vec_normalize(n.vect2);
  n.vect3 = {inner, outer, 0.0f};
  return n;
}

// The parser's defaults: limits -10 to 10, axis along y.
inline object_node quadric(vector centre, float a, float b, float c, float d) {
  object_node n = node_of(QUADRATIC);
  n.loc = centre;
  n.vect1 = {0.0f, 1.0f, 0.0f};
  n.vect2 = {a, b, c};
  n.scalar = d;
  n.lower = {-10.0f, -10.0f, -10.0f};
  n.upper = {10.0f, 10.0f, 10.0f};
  return n;
}

inline object_node bbox(vector lower, vector upper) {
  object_node n = node_of(BBOX);
  n.lower = lower;
  n.upper = upper;
  return n;
}

// Runs the node's own prepare slot, as world preparation does.
inline object_node& prepared(object_node& n) {
  // Prepares in place and hands back the same node, so the call can wrap a builder's result held
  // in a variable.
  object_ops[n.type].prepare(n);
  return n;
}

}  // namespace shapes
