#pragma once
// The sphere's slot routines; intersect, normal and extent also serve a LAMP.
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"

int16_t sphere_intersect(const object_node& line, const object_node& node, float& dist);
void sphere_normal(vector& out, const object_node& node, const vector& point);
void sphere_extent(vector& lower, vector& upper, const object_node& node);
void sphere_surface_pos(const object_node& node, const vector& point, float& u, float& v);
void sphere_prepare(object_node& node);
void sphere_resize(object_node& node, const vector& scale);
