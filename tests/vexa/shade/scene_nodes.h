#pragma once
// Hand-built world nodes for the shading engine's tests.
#include <initializer_list>
#include <utility>

#include "core/color_info.h"
#include "core/heap.h"
#include "core/object_node.h"
#include "core/pattern_record.h"
#include "core/world.h"
#include "geom/object_ops.h"

namespace shade_test {

inline constexpr vector ZERO{0.0f, 0.0f, 0.0f};

// Attributes that add nothing by themselves: no ambient, diffuse, mirror,
// transparency, highlight or dither.
inline color_info plain_cinfo() {
  color_info c{};
  c.index = 1.0f;
  return c;
}

// Attributes that show as a fixed colour under ambient light only.
inline color_info flat_color(int16_t r, int16_t g, int16_t b) {
  color_info c = plain_cinfo();
  c.amb = {r, g, b};
  c.diff = {63, 63, 63};
  return c;
}

inline object_node* prepared(object_node* node) {
  object_ops[node->type].prepare(*node);
  return node;
}

inline object_node* sphere(const vector& centre, float radius, const color_info& cinfo) {
  const vector radius_vector{radius, 0.0f, 0.0f};
  return prepared(create_object(SPHERE, centre, radius_vector, ZERO, ZERO, &cinfo, nullptr, nullptr,
                                nullptr, ZERO, ZERO, 0.0, 1.0, 1.0));
}

inline object_node* parallelogram(const vector& corner, const vector& v1, const vector& v2,
                                  const color_info& cinfo) {
  return prepared(create_object(PARALLELOGRAM, corner, v1, v2, ZERO, &cinfo, nullptr, nullptr,
                                nullptr, ZERO, ZERO, 0.0, 1.0, 1.0));
}

// A square of side 2 centred on (0, 0, z), facing -z (V1 x V2 = -z).
inline object_node* square_at_z(float z, const color_info& cinfo) {
  return parallelogram({-1.0f, -1.0f, z}, {0.0f, 2.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, cinfo);
}

// A quadric whose surface position is (x - loc.x, y - loc.y): handy for
// pattern lookups at chosen positions.
inline object_node* quadric_at_origin(const color_info& cinfo) {
  const vector dir{0.0f, 1.0f, 0.0f};
  const vector coefficients{1.0f, 1.0f, 1.0f};
  const vector upper{10.0f, 10.0f, 10.0f};
  const vector lower{-10.0f, -10.0f, -10.0f};
  return prepared(create_object(QUADRATIC, ZERO, dir, coefficients, ZERO, &cinfo, nullptr, nullptr,
                                nullptr, upper, lower, 1.0, 1.0, 1.0));
}

inline object_node* bbox(const vector& lower, const vector& upper, object_node* child) {
  object_node* node = create_object(BBOX, ZERO, ZERO, ZERO, ZERO, nullptr, nullptr, nullptr,
                                    nullptr, upper, lower, 0.0, 0.0, 0.0);
  node->child = child;
  return node;
}

inline object_node* lamp(const vector& position, float dist, int16_t r, int16_t g, int16_t b) {
  color_info c{};
  c.amb = {r, g, b};
  c.diff = {63, 63, 63};
  const vector radius_dist{1.0f, dist, 0.0f};
  return create_object(LAMP, position, radius_dist, ZERO, ZERO, &c, nullptr, nullptr, nullptr, ZERO,
                       ZERO, 0.0, 0.0, 0.0);
}

// Links nodes into a list in the order given.
inline object_node* list_of(std::initializer_list<object_node*> nodes) {
  object_node* first = nullptr;
  object_node* last = nullptr;
  for (object_node* node : nodes) {
    node->next = nullptr;
    if (last == nullptr) {
      first = node;
    } else {
      last->next = node;
    }
    last = node;
  }
  return first;
}

inline object_node ray(const vector& origin, const vector& direction) {
  object_node r = make_ray();
  r.loc = origin;
  r.vect1 = direction;
  return r;
}

inline pattern_record* pattern(float x_size, float y_size) {
  pattern_record* p = heap_new_pattern();
  p->kind = PATTERN_KIND;
  p->x_size = x_size;
  p->y_size = y_size;
  return p;
}

// Puts a shape at the front of the pattern's list, as the parser does.
inline pattern_record* add_shape(pattern_record* owner, pattern_record* shape) {
  shape->next = owner->shapes;
  owner->shapes = shape;
  return shape;
}

inline pattern_record* rectangle(float x0, float y0, float x1, float y1, const color_info& cinfo) {
  pattern_record* r = heap_new_pattern();
  r->kind = RECTANGLE_KIND;
  r->start_x = x0;
  r->start_y = y0;
  r->end_x = x1;
  r->end_y = y1;
  r->cinfo = cinfo;
  return r;
}

inline pattern_record* circle(float radius, const color_info& cinfo) {
  pattern_record* c = heap_new_pattern();
  c->kind = CIRCLE_KIND;
  c->radius = radius;
  c->cinfo = cinfo;
  return c;
}

// Corners in the order given (the list is walked in this order).
inline pattern_record* polygon(std::initializer_list<std::pair<float, float>> corners,
                               const color_info& cinfo) {
  pattern_record* p = heap_new_pattern();
  p->kind = POLYGON_KIND;
  p->cinfo = cinfo;
  pattern_record* last = nullptr;
  for (const auto& [x, y] : corners) {
    pattern_record* corner = heap_new_pattern();
    corner->kind = POLYGON_KIND;
    corner->start_x = x;
    corner->start_y = y;
    // Corners chain through points, as the parser links them.
    if (last == nullptr) {
      p->points = corner;
    } else {
      last->points = corner;
    }
    last = corner;
  }
  return p;
}

}  // namespace shade_test
