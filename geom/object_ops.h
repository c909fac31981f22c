#pragma once
// Per-type behaviour is chosen through this table only: the row of a node's
// type, then the slot.
#include <cstdint>

#include "core/object_node.h"
#include "core/vector.h"

struct object_ops_row {
  // Nonzero when the ray (a LINE node) meets the object; dist then holds t.
  int16_t (*intersect)(const object_node& line, const object_node& node, float& dist);
  // The unit surface normal at a point on the surface.
  void (*normal)(vector& out, const object_node& node, const vector& point);
  // The axis-aligned bounds of the object.
  void (*extent)(vector& lower, vector& upper, const object_node& node);
  // The 2-D position of a surface point, for pattern lookup.
  void (*surface_pos)(const object_node& node, const vector& point, float& u, float& v);
  // Precomputes derived fields once, after the scene is read.
  void (*prepare)(object_node& node);
  void (*offset)(object_node& node, const vector& displacement);
  void (*resize)(object_node& node, const vector& scale);
};

extern const object_ops_row object_ops[OBJECT_TYPE_COUNT];

// Fillers for slots a type does not have: message 6 with code 9999.
[[noreturn]] int16_t illegal_operation(const object_node& line, const object_node& node, float& dist);
[[noreturn]] void illegal_operation(vector& out, const object_node& node, const vector& point);
[[noreturn]] void illegal_operation(vector& lower, vector& upper, const object_node& node);
[[noreturn]] void illegal_operation(const object_node& node, const vector& point, float& u, float& v);
[[noreturn]] void illegal_operation(object_node& node, const vector& v);
void no_prepare(object_node& node);

// Sphere (also serves LAMP for intersect, normal and extent).
int16_t sphere_intersect(const object_node& line, const object_node& node, float& dist);
void sphere_normal(vector& out, const object_node& node, const vector& point);
void sphere_extent(vector& lower, vector& upper, const object_node& node);
void sphere_surface_pos(const object_node& node, const vector& point, float& u, float& v);
void sphere_prepare(object_node& node);
void sphere_resize(object_node& node, const vector& scale);

// Flat shapes: parallelogram, triangle, ring.
int16_t parallelogram_intersect(const object_node& line, const object_node& node, float& dist);
int16_t triangle_intersect(const object_node& line, const object_node& node, float& dist);
int16_t ring_intersect(const object_node& line, const object_node& node, float& dist);
void flat_normal(vector& out, const object_node& node, const vector& point);
void parallelogram_extent(vector& lower, vector& upper, const object_node& node);
void triangle_extent(vector& lower, vector& upper, const object_node& node);
void ring_extent(vector& lower, vector& upper, const object_node& node);
void flat_surface_pos(const object_node& node, const vector& point, float& u, float& v);
void flat_prepare(object_node& node);
void flat_resize(object_node& node, const vector& scale);

// Quadric surface.
int16_t quadratic_intersect(const object_node& line, const object_node& node, float& dist);
void quadratic_normal(vector& out, const object_node& node, const vector& point);
void quadratic_extent(vector& lower, vector& upper, const object_node& node);
void quadratic_surface_pos(const object_node& node, const vector& point, float& u, float& v);
void quadratic_prepare(object_node& node);
void quadratic_resize(object_node& node, const vector& scale);

// Bounding box.
int16_t bbox_intersect(const object_node& line, const object_node& node, float& dist);
void bbox_extent(vector& lower, vector& upper, const object_node& node);
void bbox_offset(object_node& node, const vector& displacement);
void bbox_resize(object_node& node, const vector& scale);

// Moving and scaling shared by the visible objects.
void object_offset(object_node& node, const vector& displacement);
// The smallest component of a scale: what a length without direction scales by.
float size_factor(const vector& scale);
