// Every slot of the sphere; intersect, normal and extent also serve a LAMP,
// whose position and RADIUS sit where a sphere keeps its centre and radius.
#include "geom/sphere.h"

#include <cmath>

#include "core/fatal_error.h"
#include "geom/placement.h"

namespace {
bool is_sphere_or_lamp(const object_node& node) { return node.type == SPHERE || node.type == LAMP; }
}  // namespace

int16_t sphere_intersect(const object_node& line, const object_node& node, float& dist) {
  if (line.type != LINE) fatal_error(6, 309);
  if (!is_sphere_or_lamp(node)) fatal_error(6, 310);
  const vector& o = ray_origin(line);
  const vector& d = ray_direction(line);

  vector v;
  vec_sub(v, sphere_centre(node), o);
  const float k0 = static_cast<float>(dot(v, v) - sphere_radius_sq(node));
  const float k1 = static_cast<float>(dot(d, v) * -2.0);
  const float k2 = static_cast<float>(dot(d, d));
  // A ray without length (or one whose squared length vanishes in float)
  // meets nothing; the root formula would divide by zero.
  if (k2 == 0.0f) return 0;
  const float disc =
      static_cast<float>(static_cast<double>(k1) * k1 - (static_cast<double>(k2) * 4.0) * k0);
  if (!(disc > 0.0f)) return 0;  // a touching ray is a miss
  const float s = static_cast<float>(std::sqrt(static_cast<double>(disc)));
  const double twice_k2 = static_cast<double>(k2) + k2;
  const float t1 = static_cast<float>((-static_cast<double>(k1) + s) / twice_k2);
  dist = t1;
  const float t2 = static_cast<float>((-static_cast<double>(k1) - s) / twice_k2);
  if (t1 > t2 && t2 > 0.001) dist = t2;
  return dist > 0.001 ? 1 : 0;
}

void sphere_normal(vector& out, const object_node& node, const vector& point) {
  if (!is_sphere_or_lamp(node)) fatal_error(6, 501);
  vec_sub(out, point, sphere_centre(node));
  vec_normalize(out);
}

void sphere_extent(vector& lower, vector& upper, const object_node& node) {
  if (!is_sphere_or_lamp(node)) fatal_error(6, 102);
  vec_cube(lower, upper, sphere_centre(node), sphere_radius(node));
}

void sphere_surface_pos(const object_node& node, const vector& point, float& u, float& v) {
  if (node.type != SPHERE) fatal_error(6, 702);
  vector rel;
  vec_sub(rel, point, sphere_centre(node));
  if (rel.x == 0.0f && rel.y == 0.0f && rel.z == 0.0f) fatal_error(6, 703);
  const double r = sphere_radius(node);
  // Longitude measured from +y towards +x, and arc distance from the +z pole.
  u = static_cast<float>(r * std::atan2(static_cast<double>(rel.x), static_cast<double>(rel.y)));
  const double around =
      std::sqrt(static_cast<double>(rel.x) * rel.x + static_cast<double>(rel.y) * rel.y);
  v = static_cast<float>(r * std::atan2(around, static_cast<double>(rel.z)));
}

void sphere_prepare(object_node& node) {
  if (node.type != SPHERE) fatal_error(6, 901);
  const double r = sphere_radius(node);
  sphere_radius_sq(node) = static_cast<float>(r * r);
}

void sphere_resize(object_node& node, const vector& scale) {
  if (node.type != SPHERE) fatal_error(6, 1401);
  const float f = size_factor(scale);
  vec_mul(sphere_centre(node), sphere_centre(node), scale);
  sphere_radius(node) = static_cast<float>(static_cast<double>(sphere_radius(node)) * f);
}
