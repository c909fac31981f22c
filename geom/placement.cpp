#include "geom/placement.h"

#include "core/fatal_error.h"
#include "geom/object_ops.h"

void object_offset(object_node& node, const vector& displacement) {
  // The table says which types this routine serves: no second list to keep.
  if (object_ops[node.type].offset != object_offset) fatal_error(6, 1301);
  // Edges, axes, radii and a quadric's limits (relative to loc) have no
  // position of their own: moving loc moves the whole object.
  vec_add(node.loc, node.loc, displacement);
}

float size_factor(const vector& scale) {
  const float smaller_xy = scale.x < scale.y ? scale.x : scale.y;
  if (!(scale.z > smaller_xy)) return scale.z;
  return smaller_xy;
}
