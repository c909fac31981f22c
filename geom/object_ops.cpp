#include "geom/object_ops.h"

namespace {
// Rows for the types that have no geometry: none, LINE, OBSERVER, 7, SKY.
constexpr object_ops_row no_geometry = {
    illegal_operation, illegal_operation, illegal_operation, illegal_operation,
    no_prepare,        illegal_operation, illegal_operation,
};
}  // namespace

const object_ops_row object_ops[OBJECT_TYPE_COUNT] = {
    /* 0 none */ no_geometry,
    /* 1 LINE */ no_geometry,
    /* 2 SPHERE */
    {sphere_intersect, sphere_normal, sphere_extent, sphere_surface_pos, sphere_prepare,
     object_offset, sphere_resize},
    /* 3 PARALLELOGRAM */
    {parallelogram_intersect, flat_normal, parallelogram_extent, flat_surface_pos,
     flat_prepare, object_offset, flat_resize},
    /* 4 TRIANGLE */
    {triangle_intersect, flat_normal, triangle_extent, flat_surface_pos, flat_prepare,
     object_offset, flat_resize},
    /* 5 LAMP */
    {sphere_intersect, sphere_normal, sphere_extent, illegal_operation, no_prepare,
     illegal_operation, illegal_operation},
    /* 6 OBSERVER */ no_geometry,
    /* 7 */ no_geometry,
    /* 8 SKY */ no_geometry,
    /* 9 BBOX */
    {bbox_intersect, illegal_operation, bbox_extent, illegal_operation, no_prepare,
     bbox_offset, bbox_resize},
    /* 10 RING */
    {ring_intersect, flat_normal, ring_extent, flat_surface_pos, flat_prepare,
     object_offset, flat_resize},
    /* 11 QUADRATIC */
    {quadratic_intersect, quadratic_normal, quadratic_extent, quadratic_surface_pos,
     quadratic_prepare, object_offset, quadratic_resize},
};
