#pragma once
// The bounding group's slot routines.
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"

int16_t bbox_intersect(const object_node& line, const object_node& node, float& dist);
void bbox_extent(vector& lower, vector& upper, const object_node& node);
void bbox_offset(object_node& node, const vector& displacement);
void bbox_resize(object_node& node, const vector& scale);
