// Every slot of the bounding group.
#include "geom/bbox.h"

#include <algorithm>
#include <cmath>

#include "core/fatal_error.h"

namespace {
// The part of the ray inside the slab of one axis, as an entry and exit t.
// False when the ray runs parallel to the slab outside it.
bool slab(float lower, float upper, float origin, float direction, float& entry, float& exit) {
  if (std::fabs(direction) < 0.001) {
    if (lower < origin && upper > origin) {
      entry = -3.0e30f;
      exit = 3.0e30f;
      return true;
    }
    return false;
  }
  const float t1 = static_cast<float>((static_cast<double>(lower) - origin) / direction);
  const float t2 = static_cast<float>((static_cast<double>(upper) - origin) / direction);
  entry = t1 < t2 ? t1 : t2;
  exit = t1 < t2 ? t2 : t1;
  return !(exit < 0.0f);
}
}  // namespace

int16_t bbox_intersect(const object_node& line, const object_node& node, float& dist) {
  if (line.type != LINE) fatal_error(6, 301);
  if (node.type != BBOX) fatal_error(6, 302);
  // Only hit or miss matters; the distance merely passes the tracer's minimum.
  dist = 10.0f;
  const vector& o = ray_origin(line);
  const vector& d = ray_direction(line);
  float entry_x, exit_x, entry_y, exit_y, entry_z, exit_z;
  if (!slab(node.lower.x, node.upper.x, o.x, d.x, entry_x, exit_x)) return 0;
  if (!slab(node.lower.y, node.upper.y, o.y, d.y, entry_y, exit_y)) return 0;
  if (!slab(node.lower.z, node.upper.z, o.z, d.z, entry_z, exit_z)) return 0;
  float tnear = entry_x;
  if (entry_y > tnear) tnear = entry_y;
  if (entry_z > tnear) tnear = entry_z;
  float tfar = exit_x;
  if (exit_y < tfar) tfar = exit_y;
  if (exit_z < tfar) tfar = exit_z;
  if (tfar < 0.0f) return 0;
  return tfar >= tnear ? 1 : 0;
}

namespace {
// Slab distances beyond this are left to the exact test: the margins below
// assume they round to finite floats.
constexpr double FAST_REACH = 1.0e30;
// A product with the rounded reciprocal is within 2^-51 (relative) of the
// rounded quotient the test divides out; rounding that to float moves it by
// at most 2^-24 (relative) plus half the smallest subnormal. These margins
// cover both with room to spare.
constexpr double RELATIVE_MARGIN = 1.0 / 1048576.0;
constexpr double ABSOLUTE_MARGIN = 1.0e-38;

// Rounding to float keeps order, so the exact test's rounded entry and exit
// distances are the rounded largest entry and smallest exit of its quotients.
// The products below stand for those quotients: where the largest entry and
// smallest exit are apart (or the exit is below 0) by more than the margins,
// they give the test's verdict in hit. False when they cannot tell.
bool slabs_decide(const box_ray& ray, const object_node& node, bool& hit) {
  const double x1 = (static_cast<double>(node.lower.x) - ray.origin[0]) * ray.inverse[0];
  const double x2 = (static_cast<double>(node.upper.x) - ray.origin[0]) * ray.inverse[0];
  const double y1 = (static_cast<double>(node.lower.y) - ray.origin[1]) * ray.inverse[1];
  const double y2 = (static_cast<double>(node.upper.y) - ray.origin[1]) * ray.inverse[1];
  const double z1 = (static_cast<double>(node.lower.z) - ray.origin[2]) * ray.inverse[2];
  const double z2 = (static_cast<double>(node.upper.z) - ray.origin[2]) * ray.inverse[2];
  const double near = std::max(std::max(std::min(x1, x2), std::min(y1, y2)), std::min(z1, z2));
  const double far = std::min(std::min(std::max(x1, x2), std::max(y1, y2)), std::max(z1, z2));
  // Not a number when any distance is: those, and distances too far to
  // round to a finite float, are left to the exact test.
  const double check = (x1 + x2) + (y1 + y2) + (z1 + z2);
  if (!(check == check) || !(std::fabs(near) <= FAST_REACH) || !(std::fabs(far) <= FAST_REACH))
    return false;
  const double margin = RELATIVE_MARGIN * (std::fabs(near) + std::fabs(far)) + ABSOLUTE_MARGIN;
  // The products keep the sign of the quotients, zero included.
  hit = far >= 0.0 && near + margin <= far;
  return hit || far < -ABSOLUTE_MARGIN || near - far > margin;
}
}  // namespace

bool bbox_meets_closely(const box_ray& ray, const object_node& line, const object_node& node) {
  bool hit = false;
  if (!ray.parallel && slabs_decide(ray, node, hit)) return hit;
  float dist;
  return bbox_intersect(line, node, dist) != 0;
}

void bbox_extent(vector& lower, vector& upper, const object_node& node) {
  if (node.type != BBOX) fatal_error(6, 101);
  vec_copy(lower, node.lower);
  vec_copy(upper, node.upper);
}

// A group's bounds come from its children after the scene is read, so moving
// or scaling the group itself changes nothing.
void bbox_offset(object_node& node, const vector&) {
  if (node.type != BBOX) fatal_error(6, 1302);
}

void bbox_resize(object_node& node, const vector&) {
  if (node.type != BBOX) fatal_error(6, 1404);
}
