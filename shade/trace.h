#pragma once
// The colour seen along a ray, and the nearest-hit search under it.
#include <cstdint>

#include "core/object_node.h"
#include "core/tracer_context.h"
#include "core/vector.h"

// Secondary rays deeper than this are not traced: two facing full mirrors
// would otherwise never let the weight fall below the threshold.
constexpr int16_t MAX_RAY_DEPTH = 20;

// Fills out with the colour seen along the ray (0..63 scale). Returns 1 when
// the ray met an object, 0 when it met nothing or was not traced.
int16_t trace_ray(tracer_context& context, const object_node& ray, color_triple& out,
                  double weight);

// Walks the list (and, depth first, every bounding group the ray meets) for
// the nearest hit beyond the minimum distance. top is 1 for a call from
// outside, which resets the search state of the context. In shadow mode
// (shadow != 0) only hits before the lamp (distance below 1.0) count: an
// opaque one ends the search and is returned, transparent ones multiply the
// filter by the squares of their TRANS fractions.
object_node* find_nearest(tracer_context& context, object_node* list, const object_node& ray,
                          float& nearest, int16_t shadow, int16_t top, vector* filter);
