#include "geom/hit_bound.h"

#include <algorithm>
#include <cmath>

#include "core/fatal_error.h"
#include "geom/object_ops.h"

namespace {

// The object's own rounding, relative to its size and position.
constexpr double OWN_PAD = 64.0 * FLOAT_ROUNDING;

// Flats whose edges are closer to parallel than this are tested always: the
// inverse of their edge matrix would be too inexact to bound them.
constexpr double MIN_EDGE_SINE = 1.0e-6;

struct dvec {
  double x, y, z;
};

dvec to_d(const vector& v) { return {v.x, v.y, v.z}; }
dvec add(const dvec& a, const dvec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
dvec scaled(const dvec& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
dvec cross(const dvec& a, const dvec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const dvec& a, const dvec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const dvec& a) { return std::sqrt(dot(a, a)); }

hit_bound reach_only(hit_reach reach) {
  hit_bound b;
  b.reach = reach;
  return b;
}

hit_bound point_box(const dvec& p) {
  hit_bound b;
  b.reach = hit_reach::bounded;
  b.lower[0] = b.upper[0] = p.x;
  b.lower[1] = b.upper[1] = p.y;
  b.lower[2] = b.upper[2] = p.z;
  return b;
}

void take_point(hit_bound& b, const dvec& p) {
  const double c[3] = {p.x, p.y, p.z};
  for (int k = 0; k < 3; ++k) {
    b.lower[k] = std::min(b.lower[k], c[k]);
    b.upper[k] = std::max(b.upper[k], c[k]);
  }
}

hit_bound centred_box(const dvec& centre, const double half[3]) {
  hit_bound b;
  b.reach = hit_reach::bounded;
  const double c[3] = {centre.x, centre.y, centre.z};
  for (int k = 0; k < 3; ++k) {
    b.lower[k] = c[k] - half[k];
    b.upper[k] = c[k] + half[k];
  }
  return b;
}

// Widens a box for the object's own rounding; a box that is not finite or
// reaches too far is no use and turns into "test always".
hit_bound finish(hit_bound b) {
  if (b.reach != hit_reach::bounded) return b;
  double reach = 0.0;
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(b.lower[k]) || !std::isfinite(b.upper[k]))
      return reach_only(hit_reach::anywhere);
    reach =
        std::max({reach, std::fabs(b.lower[k]), std::fabs(b.upper[k]), b.upper[k] - b.lower[k]});
  }
  if (!(reach <= BOUND_LIMIT)) return reach_only(hit_reach::anywhere);
  const double pad = OWN_PAD * reach;
  for (int k = 0; k < 3; ++k) {
    b.lower[k] -= pad;
    b.upper[k] += pad;
  }
  return b;
}

bool finite(const vector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The columns of the inverse of the matrix with rows V1, V2 and the stored
// normal: a plane point relative to loc is e1 * c1 + e2 * c2 (+ its height
// above the plane times c3), where e1, e2 are its dot products with the edges.
struct edge_frame {
  dvec c1, c2, c3;
};

hit_reach flat_frame(const object_node& node, edge_frame& frame) {
  const dvec n = to_d(node.plane_normal);
  // A zero normal makes every ray look parallel to the plane.
  if (n.x == 0.0 && n.y == 0.0 && n.z == 0.0) return hit_reach::never;
  if (!finite(node.loc) || !finite(node.vect1) || !finite(node.vect2) || !finite(node.plane_normal))
    return hit_reach::anywhere;
  const dvec v1 = to_d(node.vect1);
  const dvec v2 = to_d(node.vect2);
  const double det = dot(v1, cross(v2, n));
  const double scale = length(v1) * length(v2) * length(n);
  if (!std::isfinite(det) || !(std::fabs(det) > MIN_EDGE_SINE * scale)) return hit_reach::anywhere;
  frame.c1 = scaled(cross(v2, n), 1.0 / det);
  frame.c2 = scaled(cross(n, v1), 1.0 / det);
  frame.c3 = scaled(cross(v1, v2), 1.0 / det);
  // The height above the plane is added to a hit's place unamplified only
  // while the normal is (nearly) a unit vector across both edges.
  const double c3_length = length(frame.c3);
  if (!(c3_length > 0.5 && c3_length < 2.0)) return hit_reach::anywhere;
  return hit_reach::bounded;
}

// The accepted region of a parallelogram or triangle: loc + a * c1' + b * c2'
// with c1' = edge1_sq * c1, c2' = edge2_sq * c2 and (a, b) in the unit square
// or the unit triangle; the box of its corners.
hit_bound edge_region(const object_node& node, bool whole_square) {
  edge_frame frame;
  const hit_reach reach = flat_frame(node, frame);
  if (reach != hit_reach::bounded) return reach_only(reach);
  const double e1 = node.edge1_sq;
  const double e2 = node.edge2_sq;
  // A zero squared edge divides zero by zero, whose NaN the bounds pass.
  if (!(e1 > 0.0) || !(e2 > 0.0) || !std::isfinite(e1) || !std::isfinite(e2))
    return reach_only(hit_reach::anywhere);
  const dvec loc = to_d(node.loc);
  const dvec a = scaled(frame.c1, e1);
  const dvec b = scaled(frame.c2, e2);
  hit_bound box = point_box(loc);
  take_point(box, add(loc, a));
  take_point(box, add(loc, b));
  if (whole_square) take_point(box, add(add(loc, a), b));
  return finish(box);
}

}  // namespace

const double ROOT_PAD = 12.0 * std::sqrt(FLOAT_ROUNDING);

double sphere_root_pad(double far, double radius) {
  const double k = ROOT_PAD * far;
  const double near_tangent = k * k / (2.0 * radius);
  return near_tangent < k ? near_tangent : k;
}

hit_bound sphere_hit_bound(const object_node& node) {
  if (node.type != SPHERE) fatal_error(6, 1601);
  // The routine compares with the stored square, whatever the sign of RADIUS.
  const double r = std::sqrt(static_cast<double>(node.surface_const));
  if (!finite(node.loc) || !std::isfinite(r)) return reach_only(hit_reach::anywhere);
  const double half[3] = {r, r, r};
  hit_bound b = finish(centred_box(to_d(node.loc), half));
  if (b.reach == hit_reach::bounded) b.sphere_radius = r;
  return b;
}

hit_bound parallelogram_hit_bound(const object_node& node) {
  if (node.type != PARALLELOGRAM) fatal_error(6, 1602);
  return edge_region(node, true);
}

hit_bound triangle_hit_bound(const object_node& node) {
  if (node.type != TRIANGLE) fatal_error(6, 1603);
  return edge_region(node, false);
}

hit_bound ring_hit_bound(const object_node& node) {
  if (node.type != RING) fatal_error(6, 1604);
  edge_frame frame;
  const hit_reach reach = flat_frame(node, frame);
  if (reach != hit_reach::bounded) return reach_only(reach);
  // e1 * c1 + e2 * c2 with e1^2 + e2^2 <= RAD_2^2 reaches, along each axis,
  // RAD_2 times the length of that axis's row of (c1, c2).
  const double outer = std::fabs(static_cast<double>(node.vect3.y));
  if (!std::isfinite(outer)) return reach_only(hit_reach::anywhere);
  const double half[3] = {
      outer * std::hypot(frame.c1.x, frame.c2.x),
      outer * std::hypot(frame.c1.y, frame.c2.y),
      outer * std::hypot(frame.c1.z, frame.c2.z),
  };
  return finish(centred_box(to_d(node.loc), half));
}

hit_bound quadratic_hit_bound(const object_node& node) {
  if (node.type != QUADRATIC) fatal_error(6, 1605);
  if (!finite(node.loc) || !finite(node.lower) || !finite(node.upper))
    return reach_only(hit_reach::anywhere);
  const double lo[3] = {node.lower.x, node.lower.y, node.lower.z};
  const double hi[3] = {node.upper.x, node.upper.y, node.upper.z};
  // Every accepted root's point was checked against the limits.
  for (int k = 0; k < 3; ++k)
    if (lo[k] > hi[k]) return reach_only(hit_reach::never);
  const dvec loc = to_d(node.loc);
  const bool upright = node.vect1.x == 0.0f && node.vect1.y == 1.0f && node.vect1.z == 0.0f;
  if (upright) {
    hit_bound b = point_box(add(loc, dvec{lo[0], lo[1], lo[2]}));
    take_point(b, add(loc, dvec{hi[0], hi[1], hi[2]}));
    return finish(b);
  }
  // Turned: the limits hold in the quadric's own frame, which the turn
  // values rotate; only the distance from loc survives the rotation.
  const double c1 = node.turn_cos1, s1 = node.turn_sin1, c2 = node.turn_cos2, s2 = node.turn_sin2;
  const double unit1 = c1 * c1 + s1 * s1;
  const double unit2 = c2 * c2 + s2 * s2;
  if (!(std::fabs(unit1 - 1.0) < 1.0e-5) || !(std::fabs(unit2 - 1.0) < 1.0e-5))
    return reach_only(hit_reach::anywhere);
  double sum = 0.0;
  for (int k = 0; k < 3; ++k) sum += std::max(lo[k] * lo[k], hi[k] * hi[k]);
  const double radius = std::sqrt(sum) * (1.0 + 16.0 * FLOAT_ROUNDING);
  const double half[3] = {radius, radius, radius};
  return finish(centred_box(loc, half));
}

hit_bound bbox_hit_bound(const object_node& node) {
  if (node.type != BBOX) fatal_error(6, 1606);
  if (!finite(node.lower) || !finite(node.upper)) return reach_only(hit_reach::anywhere);
  // With its corners exchanged on an axis the slab test still measures the
  // slab between them; only the box of both corners is safe.
  hit_bound b = point_box(to_d(node.lower));
  take_point(b, to_d(node.upper));
  return finish(b);
}

hit_bound unbounded_hits(const object_node&) { return reach_only(hit_reach::anywhere); }

hit_bound bound_of_hits(const object_node& node) {
  if (node.type < 0 || node.type >= OBJECT_TYPE_COUNT) return unbounded_hits(node);
  return object_ops[node.type].hit_bounds(node);
}
