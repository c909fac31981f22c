/*
 * The three flat types share the normal, surface-position, prepare and resize routines in their
 * rows of the operation table, but each has its own intersect and extent; each row also has its
 * own hit bound, and object_offset moves all three.
 */
#pragma once
// The slot routines of the flat shapes: parallelogram, triangle and ring.
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"

int16_t parallelogram_intersect(const object_node& line, const object_node& node, float& dist);
int16_t triangle_intersect(const object_node& line, const object_node& node, float& dist);
int16_t ring_intersect(const object_node& line, const object_node& node, float& dist);
void flat_normal(vector& out, const object_node& node, const vector& point);
// Hits on a skewed flat can fall outside this box, so the search hierarchies bound flats from the
// intersect test instead.
void parallelogram_extent(vector& lower, vector& upper, const object_node& node);
void triangle_extent(vector& lower, vector& upper, const object_node& node);
void ring_extent(vector& lower, vector& upper, const object_node& node);
void flat_surface_pos(const object_node& node, const vector& point, float& u, float& v);
void flat_prepare(object_node& node);
void flat_resize(object_node& node, const vector& scale);
