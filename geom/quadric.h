/*
 * Declares six quadric routines whose signatures match the sphere's one for one: intersect,
 * normal, extent, surface position, prepare and resize, each working on an object node.
 */
#pragma once
// The quadric surface's slot routines.
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"

int16_t quadratic_intersect(const object_node& line, const object_node& node, float& dist);
void quadratic_normal(vector& out, const object_node& node, const vector& point);
void quadratic_extent(vector& lower, vector& upper, const object_node& node);
void quadratic_surface_pos(const object_node& node, const vector& point, float& u, float& v);
void quadratic_prepare(object_node& node);
void quadratic_resize(object_node& node, const vector& scale);
