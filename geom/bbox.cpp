// Every slot of the bounding group.
#include "geom/bbox.h"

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
