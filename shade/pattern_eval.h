#pragma once
// Which shape of a pattern covers a point on an object's surface, and the
// attributes that apply there.
#include <cstdint>

#include "core/color_info.h"
#include "core/object_node.h"
#include "core/pattern_record.h"
#include "core/tracer_context.h"
#include "core/vector.h"

// 1 when a shape of the pattern covers the point. When out is given it
// receives the covering shape's attributes, else the node's own (also for a
// null pattern). Every shape tested counts in the context's pattern_checks.
int16_t match_pattern(tracer_context& context, const object_node& node,
                      const pattern_record* pattern, const vector& point, color_info* out,
                      double xmult, double ymult);

// The attributes that apply at the point, as match_pattern copies them: the
// covering shape's or the node's own. Read in place, since both stay fixed
// while rays are traced.
const color_info& attributes_at(tracer_context& context, const object_node& node,
                                const pattern_record* pattern, const vector& point, double xmult,
                                double ymult);

// Tests whether a shape covers a cell position; indexed by the shape's kind.
using shape_test = int16_t (*)(double x, double y, const pattern_record& shape);
constexpr int SHAPE_KIND_COUNT = 4;
extern const shape_test shape_tests[SHAPE_KIND_COUNT];

int16_t rectangle_covers(double x, double y, const pattern_record& shape);
int16_t circle_covers(double x, double y, const pattern_record& shape);
int16_t polygon_covers(double x, double y, const pattern_record& shape);

// 1 when the edge from a to b crosses the ray leaving (x, y) towards +x.
int16_t edge_crossing(double x, double y, double ax, double ay, double bx, double by);
