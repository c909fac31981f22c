#pragma once
// What a row of the operation table holds for a slot its type does not have.
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"

// Reaching a slot the type does not have is an internal fault: message 6
// with code 9999. One overload per slot signature.
[[noreturn]] int16_t illegal_operation(const object_node& line, const object_node& node,
                                       float& dist);
[[noreturn]] void illegal_operation(vector& out, const object_node& node, const vector& point);
[[noreturn]] void illegal_operation(vector& lower, vector& upper, const object_node& node);
[[noreturn]] void illegal_operation(const object_node& node, const vector& point, float& u,
                                    float& v);
[[noreturn]] void illegal_operation(object_node& node, const vector& v);

// A type with nothing to precompute.
void no_prepare(object_node& node);
