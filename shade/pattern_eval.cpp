/*
 * Finds which shape of a pattern covers a point on an object's surface and which attributes apply
 * there. The node's surface_pos gives (u, v), which is divided by the multipliers and then reduced
 * to a position inside one cell of the pattern's repeating grid. The pattern's shapes are tried in
 * list order, each through shape_tests by its kind, and the first that covers the position
 * supplies the attributes; otherwise the node's own apply. match_pattern copies them and
 * attributes_at returns a reference. Any record of the wrong kind ends in fatal_error.
 */
#include "shade/pattern_eval.h"

#include <cstdint>
#include <limits>

#include "core/fatal_error.h"
#include "geom/object_ops.h"

namespace {

// A pattern record in a shapes list is no shape.
[[noreturn]] int16_t not_a_shape(double, double, const pattern_record&) { fatal_error(6, 9999); }

// Index of the cell holding a coordinate: truncation, one less below zero.
// Saturates instead of wrapping far from the origin.
int32_t cell_index(float coord, float size) {
  // For -2.5 with size 1, truncation gives -2 and the decrement -3, so the cell is [-3, -2). The
  // guard keeps the decrement from wrapping once truncation has saturated at the int32 minimum.
  int32_t index = trunc_to_int32(static_cast<double>(coord) / size);
  if (coord < 0.0f && index != std::numeric_limits<int32_t>::min()) --index;
  return index;
}

}  // namespace

const shape_test shape_tests[SHAPE_KIND_COUNT] = {
    not_a_shape,
    rectangle_covers,
    circle_covers,
    polygon_covers,
};

namespace {

// The first shape of the pattern that covers the point, or null.
const pattern_record* covering_shape(tracer_context& context, const object_node& node,
                                     const pattern_record& pattern, const vector& point,
                                     double xmult, double ymult) {
  if (pattern.kind != PATTERN_KIND) fatal_error(6, 1001);
  const float xm = static_cast<float>(xmult);
  const float ym = static_cast<float>(ymult);
  // The multipliers divide u and v below, so zero is rejected before they are used.
  if (xm == 0.0f || ym == 0.0f) fatal_error(16, 1002);

  float u = 0.0f;
  float v = 0.0f;
  object_ops[node.type].surface_pos(node, point, u, v);
  // Divided in double, then rounded back to float.
  u = static_cast<float>(static_cast<double>(u) / xm);
  v = static_cast<float>(static_cast<double>(v) / ym);

  const int32_t i = cell_index(u, pattern.x_size);
  const int32_t j = cell_index(v, pattern.y_size);
  // Offset inside the cell. For u = 2.5 and x_size 1, i is 2 and x is 0.5.
  const float x =
      static_cast<float>(static_cast<double>(u) - static_cast<double>(i) * pattern.x_size);
  const float y =
      static_cast<float>(static_cast<double>(v) - static_cast<double>(j) * pattern.y_size);

  for (const pattern_record* shape = pattern.shapes; shape != nullptr; shape = shape->next) {
    ++context.counters.pattern_checks;
    // A kind outside the table goes to not_a_shape, as does kind 0, and both end in fatal_error.
    const shape_test test = (shape->kind >= 0 && shape->kind < SHAPE_KIND_COUNT)
                                ? shape_tests[shape->kind]
                                : not_a_shape;
    if (test(x, y, *shape) == 1) return shape;
  }
  return nullptr;
}

}  // namespace

int16_t match_pattern(tracer_context& context, const object_node& node,
                      const pattern_record* pattern, const vector& point, color_info* out,
                      double xmult, double ymult) {
  const pattern_record* const shape =
      pattern != nullptr ? covering_shape(context, node, *pattern, point, xmult, ymult) : nullptr;
  copy_color_info(out, shape != nullptr ? shape->cinfo : node.cinfo);
  return shape != nullptr ? 1 : 0;
}

const color_info& attributes_at(tracer_context& context, const object_node& node,
                                const pattern_record* pattern, const vector& point, double xmult,
                                double ymult) {
  if (pattern == nullptr) return node.cinfo;
  const pattern_record* const shape = covering_shape(context, node, *pattern, point, xmult, ymult);
  return shape != nullptr ? shape->cinfo : node.cinfo;
}

int16_t rectangle_covers(double x, double y, const pattern_record& shape) {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  if (shape.kind != RECTANGLE_KIND) fatal_error(6, 1003);
  // The inequalities are strict, so a point on the rectangle's edge is not covered.
  return (shape.start_x < fx && fx < shape.end_x && shape.start_y < fy && fy < shape.end_y) ? 1 : 0;
}

int16_t circle_covers(double x, double y, const pattern_record& shape) {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  if (shape.kind != CIRCLE_KIND) fatal_error(6, 1004);
  // The circle's centre is (radius, radius): it touches the cell's lower edges.
  const float dx = static_cast<float>(static_cast<double>(fx) - shape.radius);
  const float dy = static_cast<float>(static_cast<double>(fy) - shape.radius);
  const float d2 = static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  // Inclusive: a point on the circle counts. The squares are compared in double.
  return (d2 <= static_cast<double>(shape.radius) * shape.radius) ? 1 : 0;
}

int16_t polygon_covers(double x, double y, const pattern_record& shape) {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  if (shape.kind != POLYGON_KIND) fatal_error(6, 1005);
  const pattern_record* first = shape.points;
  if (first == nullptr) fatal_error(6, 1006);

  // Even-odd rule: count the edges that cross the ray towards +x, the last
  // corner closing the outline back to the first.
  int count = 0;
  const pattern_record* p = first;
  // Corners are chained through points. The loop adds each edge between neighbouring corners and
  // stops with p at the last corner, which the next line joins back to the first. A single corner
  // leaves only that closing edge from itself to itself.
  for (; p->points != nullptr; p = p->points) {
    const pattern_record* q = p->points;
    count += edge_crossing(fx, fy, p->start_x, p->start_y, q->start_x, q->start_y);
  }
  count += edge_crossing(fx, fy, p->start_x, p->start_y, first->start_x, first->start_y);
  return (count % 2 != 0) ? 1 : 0;
}

int16_t edge_crossing(double x, double y, double ax, double ay, double bx, double by) {
  const double fx = static_cast<float>(x);
  const double fy = static_cast<float>(y);
  // Corners are translated so that the point sits at the origin and the ray runs along +x.
  const float a_x = static_cast<float>(static_cast<float>(ax) - fx);
  const float a_y = static_cast<float>(static_cast<float>(ay) - fy);
  const float b_x = static_cast<float>(static_cast<float>(bx) - fx);
  const float b_y = static_cast<float>(static_cast<float>(by) - fy);

  if (a_y > 0.0f && b_y > 0.0f) return 0;  // wholly above the ray's line
  if (a_y < 0.0f && b_y < 0.0f) return 0;  // wholly below
  if (a_x < 0.0f && b_x < 0.0f) return 0;  // wholly left of the point
  if (a_y == b_y) return (a_x <= 0.0f && b_x <= 0.0f) ? 1 : 0;

  // t is the fraction along a to b where y reaches 0, and xc is x at that crossing. Only a
  // crossing strictly right of the point counts.
  const float t = static_cast<float>(-static_cast<double>(a_y) / (static_cast<double>(b_y) - a_y));
  const double xc = (static_cast<double>(b_x) - a_x) * t + a_x;
  return (xc > 0.0) ? 1 : 0;
}
