#pragma once
// Per-type behaviour is chosen through this table only: the row of a node's
// type, then the slot.
#include <array>
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"
#include "geom/fillers.h"
#include "geom/hit_bound.h"

// A slot a row leaves out keeps its filler: an internal fault when called,
// or for prepare, nothing to do.
struct object_ops_row {
  // Nonzero when the ray (a LINE node) meets the object; dist then holds t.
  int16_t (*intersect)(const object_node& line, const object_node& node,
                       float& dist) = illegal_operation;
  // The unit surface normal at a point on the surface.
  void (*normal)(vector& out, const object_node& node, const vector& point) = illegal_operation;
  // The axis-aligned bounds of the object.
  void (*extent)(vector& lower, vector& upper, const object_node& node) = illegal_operation;
  // The 2-D position of a surface point, for pattern lookup.
  void (*surface_pos)(const object_node& node, const vector& point, float& u,
                      float& v) = illegal_operation;
  // Precomputes derived fields once, after the scene is read.
  void (*prepare)(object_node& node) = no_prepare;
  // Moves and scales an object of an instance copy.
  void (*offset)(object_node& node, const vector& displacement) = illegal_operation;
  void (*resize)(object_node& node, const vector& scale) = illegal_operation;
  // A box holding every hit the intersect slot can report, for the search
  // hierarchies; a type never in the tree leaves its hits unbounded.
  hit_bound (*hit_bounds)(const object_node& node) = unbounded_hits;
};

extern const std::array<object_ops_row, OBJECT_TYPE_COUNT> object_ops;
