#include "geom/object_ops.h"

#include "geom/bbox.h"
#include "geom/flat.h"
#include "geom/placement.h"
#include "geom/quadric.h"
#include "geom/sphere.h"

// Adding a shape type takes:
//   core/object_node.h       its type number, and accessors for the fields it
//                            uses, written into the field table there;
//   geom/<shape>.h, .cpp     its slot routines, each checking the node's type,
//                            and in geom/hit_bound.cpp the box of its hits;
//   its row below;
//   scene/objects.cpp        the command that reads it, listed among the
//                            object commands in scene/world_commands.cpp;
//   docs/scene-language.md   the command, and the shape in docs/architecture.md.
namespace {

constexpr std::array<object_ops_row, OBJECT_TYPE_COUNT> make_rows() {
  // LINE, OBSERVER, SKY and the unused numbers have no geometry: fillers only.
  std::array<object_ops_row, OBJECT_TYPE_COUNT> rows{};
  rows[SPHERE] = {
      .intersect = sphere_intersect,
      .normal = sphere_normal,
      .extent = sphere_extent,
      .surface_pos = sphere_surface_pos,
      .prepare = sphere_prepare,
      .offset = object_offset,
      .resize = sphere_resize,
      .hit_bounds = sphere_hit_bound,
  };
  rows[PARALLELOGRAM] = {
      .intersect = parallelogram_intersect,
      .normal = flat_normal,
      .extent = parallelogram_extent,
      .surface_pos = flat_surface_pos,
      .prepare = flat_prepare,
      .offset = object_offset,
      .resize = flat_resize,
      .hit_bounds = parallelogram_hit_bound,
  };
  rows[TRIANGLE] = {
      .intersect = triangle_intersect,
      .normal = flat_normal,
      .extent = triangle_extent,
      .surface_pos = flat_surface_pos,
      .prepare = flat_prepare,
      .offset = object_offset,
      .resize = flat_resize,
      .hit_bounds = triangle_hit_bound,
  };
  rows[RING] = {
      .intersect = ring_intersect,
      .normal = flat_normal,
      .extent = ring_extent,
      .surface_pos = flat_surface_pos,
      .prepare = flat_prepare,
      .offset = object_offset,
      .resize = flat_resize,
      .hit_bounds = ring_hit_bound,
  };
  rows[QUADRATIC] = {
      .intersect = quadratic_intersect,
      .normal = quadratic_normal,
      .extent = quadratic_extent,
      .surface_pos = quadratic_surface_pos,
      .prepare = quadratic_prepare,
      .offset = object_offset,
      .resize = quadratic_resize,
      .hit_bounds = quadratic_hit_bound,
  };
  // A group's bounds come from its children; moving or scaling it is a no-op.
  rows[BBOX] = {
      .intersect = bbox_intersect,
      .extent = bbox_extent,
      .offset = bbox_offset,
      .resize = bbox_resize,
      .hit_bounds = bbox_hit_bound,
  };
  // A lamp has a sphere's position and radius, but no surface of its own.
  rows[LAMP] = {
      .intersect = sphere_intersect,
      .normal = sphere_normal,
      .extent = sphere_extent,
  };
  return rows;
}

}  // namespace

constinit const std::array<object_ops_row, OBJECT_TYPE_COUNT> object_ops = make_rows();
