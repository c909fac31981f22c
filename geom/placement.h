#pragma once
// Moving and scaling shared by the visible objects.
#include "core/object_node.h"
#include "core/vector.h"

// Moves any type whose row of the operation table lists this routine.
void object_offset(object_node& node, const vector& displacement);
// The smallest component of a scale: what a length without direction scales by.
float size_factor(const vector& scale);
