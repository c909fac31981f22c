// Every slot of the flat shapes: parallelogram, triangle and ring.
#include "geom/flat.h"

#include <cmath>

#include "core/fatal_error.h"
#include "geom/placement.h"

namespace {
bool is_flat(const object_node& node) {
  return node.type == PARALLELOGRAM || node.type == TRIANGLE || node.type == RING;
}

// The meeting point of the ray with the object's plane, relative to loc.
// False when the ray runs (nearly) parallel to the plane; dist receives t
// whatever its sign, the tracer discards hits behind the origin.
bool plane_hit(const object_node& line, const object_node& node, float& dist, vector& rel) {
  const float denom = static_cast<float>(dot(node.plane_normal, ray_direction(line)));
  if (std::fabs(denom) < 0.001) return false;
  const float t = static_cast<float>(
      (static_cast<double>(plane_const(node)) - dot(node.plane_normal, ray_origin(line))) / denom);
  dist = t;
  vector p;
  ray_point(p, line, t);
  vec_sub(rel, p, flat_origin(node));
  return true;
}

// Projections of rel on the two edges, in units of each edge's length.
void edge_coordinates(const object_node& node, const vector& rel, float& u, float& w) {
  u = static_cast<float>(dot(flat_v1(node), rel) / node.edge1_sq);
  w = static_cast<float>(dot(flat_v2(node), rel) / node.edge2_sq);
}

void take_min_max(vector& lower, vector& upper, const vector& p) {
  if (p.x < lower.x) lower.x = p.x;
  if (p.y < lower.y) lower.y = p.y;
  if (p.z < lower.z) lower.z = p.z;
  if (p.x > upper.x) upper.x = p.x;
  if (p.y > upper.y) upper.y = p.y;
  if (p.z > upper.z) upper.z = p.z;
}
}  // namespace

int16_t parallelogram_intersect(const object_node& line, const object_node& node, float& dist) {
  if (line.type != LINE) fatal_error(6, 305);
  if (node.type != PARALLELOGRAM) fatal_error(6, 306);
  vector rel;
  if (!plane_hit(line, node, dist, rel)) return 0;
  float u, w;
  edge_coordinates(node, rel, u, w);
  // The bounds are combined without branching: which side of an edge a ray
  // passes is hard to predict, and a mispredicted branch costs more than the
  // few comparisons it would skip. The same holds for the shapes below.
  const bool inside = !(u < 0.0f) & !(w < 0.0f) & !(u > 1.0f) & !(w > 1.0f);
  return inside ? 1 : 0;
}

int16_t triangle_intersect(const object_node& line, const object_node& node, float& dist) {
  if (line.type != LINE) fatal_error(6, 307);
  if (node.type != TRIANGLE) fatal_error(6, 308);
  vector rel;
  if (!plane_hit(line, node, dist, rel)) return 0;
  float u, w;
  edge_coordinates(node, rel, u, w);
  const bool inside = !(u < 0.0f) & !(w < 0.0f) & (static_cast<double>(u) + w <= 1.0);
  return inside ? 1 : 0;
}

int16_t ring_intersect(const object_node& line, const object_node& node, float& dist) {
  if (line.type != LINE) fatal_error(6, 303);
  if (node.type != RING) fatal_error(6, 304);
  vector rel;
  if (!plane_hit(line, node, dist, rel)) return 0;
  const float e1 = static_cast<float>(dot(flat_v1(node), rel));
  const float e2 = static_cast<float>(dot(flat_v2(node), rel));
  const float r =
      static_cast<float>(std::sqrt(static_cast<double>(e1) * e1 + static_cast<double>(e2) * e2));
  const float inner = ring_inner_radius(node);
  const float outer = ring_outer_radius(node);
  const bool inside = !(inner > r) & (outer >= r);
  return inside ? 1 : 0;
}

void flat_normal(vector& out, const object_node& node, const vector&) {
  if (!is_flat(node)) fatal_error(6, 502);
  vec_copy(out, node.plane_normal);
}

void parallelogram_extent(vector& lower, vector& upper, const object_node& node) {
  if (node.type != PARALLELOGRAM) fatal_error(6, 103);
  const vector& corner = flat_origin(node);
  vector p1, p2, p3;
  vec_add(p1, corner, flat_v1(node));
  vec_add(p2, corner, flat_v2(node));
  vec_add(p3, p2, flat_v1(node));
  lower = corner;
  upper = corner;
  take_min_max(lower, upper, p1);
  take_min_max(lower, upper, p2);
  take_min_max(lower, upper, p3);
}

void triangle_extent(vector& lower, vector& upper, const object_node& node) {
  if (node.type != TRIANGLE) fatal_error(6, 104);
  const vector& corner = flat_origin(node);
  vector p1, p2;
  vec_add(p1, corner, flat_v1(node));
  vec_add(p2, corner, flat_v2(node));
  lower = corner;
  upper = corner;
  take_min_max(lower, upper, p1);
  take_min_max(lower, upper, p2);
}

void ring_extent(vector& lower, vector& upper, const object_node& node) {
  if (node.type != RING) fatal_error(6, 105);
  // The cube around the centre reaching the outer radius, whatever the plane.
  vec_cube(lower, upper, flat_origin(node), ring_outer_radius(node));
}

void flat_surface_pos(const object_node& node, const vector& point, float& u, float& v) {
  if (!is_flat(node)) fatal_error(6, 701);
  vector p;
  vec_sub(p, point, flat_origin(node));
  const vector& v1 = flat_v1(node);
  const vector& v2 = flat_v2(node);
  const float l1 = static_cast<float>(std::sqrt(dot(v1, v1)));
  const float l2 = static_cast<float>(std::sqrt(dot(v2, v2)));
  u = static_cast<float>(dot(v1, p) / l1);
  v = static_cast<float>(dot(v2, p) / l2);
}

void flat_prepare(object_node& node) {
  if (!is_flat(node)) fatal_error(6, 902);
  // Parallel or zero edges leave a zero normal, which no ray meets.
  const vector& v1 = flat_v1(node);
  const vector& v2 = flat_v2(node);
  vec_cross(node.plane_normal, v1, v2);
  vec_normalize(node.plane_normal);
  plane_const(node) = static_cast<float>(dot(node.plane_normal, flat_origin(node)));
  node.edge1_sq = static_cast<float>(dot(v1, v1));
  node.edge2_sq = static_cast<float>(dot(v2, v2));
}

void flat_resize(object_node& node, const vector& scale) {
  if (!is_flat(node)) fatal_error(6, 1402);
  const float f = size_factor(scale);
  vec_mul(flat_v1(node), flat_v1(node), scale);
  vec_mul(flat_v2(node), flat_v2(node), scale);
  vec_mul(flat_origin(node), flat_origin(node), scale);
  // A ring's radii have no direction; the other shapes hold zeros here.
  float& inner = ring_inner_radius(node);
  float& outer = ring_outer_radius(node);
  inner = static_cast<float>(static_cast<double>(inner) * f);
  outer = static_cast<float>(static_cast<double>(outer) * f);
}
