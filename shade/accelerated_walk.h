#pragma once
// The nearest-hit search through the list hierarchies: for each list it
// enters, the walk's own step runs on the list's candidates in list order, so
// the result, the shadow verdict, the filter and every counter are those of
// the plain walk.
#include <cstdint>

#include "core/object_node.h"
#include "core/ray_bundle.h"
#include "core/tracer_context.h"
#include "core/vector.h"
#include "geom/bbox.h"
#include "shade/list_hierarchy.h"

// The search from the top list (index.tree) after find_nearest has reset
// its state; other arguments as find_nearest's. Either bounds_ray is the
// ray made ready for the bounds, or bundle is one that covers the ray and
// bounds_ray is null. boxes: the ray made ready for group box tests, null
// in a scene without groups.
object_node* accelerated_find_nearest(tracer_context& context, const search_index& index,
                                      const search_ray* bounds_ray, ray_bundle* bundle,
                                      const object_node& ray, const box_ray* boxes, float& nearest,
                                      int16_t shadow, vector* filter);
