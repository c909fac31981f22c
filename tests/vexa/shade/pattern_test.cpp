#include "shade/pattern_eval.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "core/fatal_error.h"
#include "core/world.h"
#include "tests/vexa/shade/scene_nodes.h"
#include "tests/vexa/support/dice.h"
#include "tests/vexa/support/support.h"
#include "tests/vexa/support/world_test.h"

using namespace shade_test;

namespace {

using PatternTest = world_test<>;

// A point on the unit quadric at the origin whose surface position is (u, v).
vector at(float u, float v) { return {u, v, 0.0f}; }

struct cell_case {
  float u;
  float x_size;
  double xmult;
  float cell_x;  // where in the cell the point lies
};

using CellTest = world_test<::testing::TestWithParam<cell_case>>;

TEST_P(CellTest, SurfacePositionFoldsIntoTheCell) {
  const cell_case& c = GetParam();
  // A thin rectangle around the expected cell position, and nothing else.
  pattern_record* p = pattern(c.x_size, 2.0f);
  add_shape(p, rectangle(c.cell_x - 0.01f, 0.0f, c.cell_x + 0.01f, 1.0f, flat_color(1, 2, 3)));
  object_node* q = quadric_at_origin(plain_cinfo());
  color_info got = plain_cinfo();
  EXPECT_EQ(match_pattern(context, *q, p, at(c.u, 0.5f), &got, c.xmult, 1.0), 1);
  EXPECT_EQ(got.amb.blue, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellTest,
    ::testing::Values(cell_case{5.0f, 2.0f, 1.0, 1.0f}, cell_case{-0.5f, 2.0f, 1.0, 1.5f},
                      // -2 / 2 truncates to -1, and a negative u takes one more
                      // away: the far edge of the cell.
                      cell_case{-2.0f, 2.0f, 1.0, 2.0f}, cell_case{0.0f, 2.0f, 1.0, 0.0f},
                      // XMULT 2 spreads the pattern to twice its size.
                      cell_case{5.0f, 2.0f, 2.0, 0.5f},
                      // Far from the origin the index does not wrap at 16 bits.
                      cell_case{70000.5f, 1.0f, 1.0, 0.5f}, cell_case{-70000.5f, 1.0f, 1.0, 0.5f}));

TEST_F(PatternTest, CellsFarBeyondTheIndexRangeDoNotFail) {
  pattern_record* p = pattern(1.0f, 1.0f);
  add_shape(p, rectangle(0.0f, 0.0f, 1.0f, 1.0f, flat_color(1, 2, 3)));
  object_node* q = quadric_at_origin(plain_cinfo());
  // The index saturates: the point lands far outside the cell, uncovered.
  EXPECT_EQ(match_pattern(context, *q, p, at(1.0e12f, 0.5f), nullptr, 1.0, 1.0), 0);
  EXPECT_EQ(match_pattern(context, *q, p, at(-1.0e12f, 0.5f), nullptr, 1.0, 1.0), 0);
}

TEST_F(PatternTest, NoPatternGivesTheObjectsOwnAttributes) {
  object_node* q = quadric_at_origin(flat_color(7, 8, 9));
  color_info got = plain_cinfo();
  EXPECT_EQ(match_pattern(context, *q, nullptr, at(0.5f, 0.5f), &got, 1.0, 1.0), 0);
  EXPECT_EQ(got.amb.red, 7);
  EXPECT_EQ(got.amb.blue, 9);
  EXPECT_EQ(context.counters.pattern_checks, 0);
}

TEST_F(PatternTest, ShapesAreTriedInListOrderUntilOneCovers) {
  // Listed in reverse of the scene: the last written comes first.
  pattern_record* p = pattern(4.0f, 4.0f);
  add_shape(p, rectangle(0.0f, 0.0f, 3.0f, 3.0f, flat_color(10, 0, 0)));
  add_shape(p, rectangle(2.0f, 2.0f, 3.0f, 3.0f, flat_color(20, 0, 0)));
  add_shape(p, rectangle(1.0f, 1.0f, 3.0f, 3.0f, flat_color(30, 0, 0)));
  object_node* q = quadric_at_origin(flat_color(40, 0, 0));
  color_info got{};

  struct lookup_case {
    float u, v;
    int16_t covered;
    int16_t red;
    int64_t checks;
  };
  const lookup_case cases[] = {
      {2.5f, 2.5f, 1, 30, 1},  // overlapping shapes: the one tried first wins
      {0.5f, 0.5f, 1, 10, 3},
      {3.5f, 3.5f, 0, 40, 3},  // uncovered: the object's own attributes
  };
  for (const lookup_case& c : cases) {
    context.counters.pattern_checks = 0;
    EXPECT_EQ(match_pattern(context, *q, p, at(c.u, c.v), &got, 1.0, 1.0), c.covered);
    EXPECT_EQ(got.amb.red, c.red);
    EXPECT_EQ(context.counters.pattern_checks, c.checks);
  }
}

TEST_F(PatternTest, ShapeAttributesReplaceAllOfTheObjects) {
  color_info shape_info = flat_color(1, 1, 1);
  shape_info.mirror = {63, 0, 0};
  shape_info.dither = 0;
  pattern_record* p = pattern(1.0f, 1.0f);
  add_shape(p, rectangle(0.0f, 0.0f, 1.0f, 1.0f, shape_info));
  color_info object_info = flat_color(50, 50, 50);
  object_info.dither = 9;
  object_info.trans = {63, 63, 63};
  object_node* q = quadric_at_origin(object_info);
  color_info got{};
  ASSERT_EQ(match_pattern(context, *q, p, at(0.5f, 0.5f), &got, 1.0, 1.0), 1);
  EXPECT_EQ(got.mirror.red, 63);
  EXPECT_EQ(got.trans.red, 0);
  EXPECT_EQ(got.dither, 0);
  EXPECT_EQ(got.amb.red, 1);
}

TEST_F(PatternTest, ErrorsOfPatternsAndMultipliers) {
  object_node* q = quadric_at_origin(plain_cinfo());
  pattern_record* p = pattern(1.0f, 1.0f);
  pattern_record* shape = rectangle(0.0f, 0.0f, 1.0f, 1.0f, plain_cinfo());
  add_shape(p, shape);
  EXPECT_EQ(fatal_code([&] { match_pattern(context, *q, shape, at(0, 0), nullptr, 1.0, 1.0); }),
            1001);
  EXPECT_EQ(fatal_code([&] { match_pattern(context, *q, p, at(0, 0), nullptr, 0.0, 1.0); }), 1002);
  EXPECT_EQ(fatal_code([&] { match_pattern(context, *q, p, at(0, 0), nullptr, 1.0, 0.0); }), 1002);
  // A multiplier that rounds to float zero is zero.
  EXPECT_EQ(fatal_code([&] { match_pattern(context, *q, p, at(0, 0), nullptr, 1e-50, 1.0); }),
            1002);
  // A pattern record standing among the shapes is no shape.
  shape->kind = PATTERN_KIND;
  EXPECT_EQ(fatal_code([&] { match_pattern(context, *q, p, at(0.5f, 0.5f), nullptr, 1.0, 1.0); }),
            9999);
}

bool same_triple(const color_triple& a, const color_triple& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

bool same_bits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool same_attributes(const color_info& a, const color_info& b) {
  return same_triple(a.amb, b.amb) && same_triple(a.diff, b.diff) &&
         same_triple(a.mirror, b.mirror) && same_triple(a.trans, b.trans) &&
         same_bits(a.density.x, b.density.x) && same_bits(a.density.y, b.density.y) &&
         same_bits(a.density.z, b.density.z) && same_bits(a.sreflect, b.sreflect) &&
         same_bits(a.index, b.index) && a.fuzz == b.fuzz && a.reflect == b.reflect &&
         a.dither == b.dither;
}

// The tracer reads a hit's attributes in place: they must be the very ones
// match_pattern copies, with the same checks counted and the same errors.
TEST_F(PatternTest, AttributesInPlaceAreTheOnesMatchPatternCopies) {
  dice d(3, 41);
  pattern_record* p = pattern(2.0f, 3.0f);
  add_shape(p, rectangle(0.2f, 0.1f, 1.5f, 1.0f, flat_color(1, 0, 0)));
  add_shape(p, circle(0.7f, flat_color(2, 0, 0)));
  add_shape(p, polygon({{0.0f, 1.5f}, {2.0f, 2.9f}, {0.3f, 2.9f}}, flat_color(3, 0, 0)));
  color_info own = flat_color(4, 5, 6);
  own.dither = 7;
  object_node* q = quadric_at_origin(own);
  const pattern_record* choices[] = {p, nullptr};
  int covered = 0;
  for (int round = 0; round < 2000; ++round) {
    const pattern_record* chosen = choices[d.pick(2)];
    const vector point = at(d.uniform_float(-9, 9), d.uniform_float(-9, 9));
    const double xmult = d.chance(0.8) ? 1.0 : d.uniform(-3, 3);
    const double ymult = d.chance(0.8) ? 1.0 : d.uniform(-3, 3);
    color_info copied{};
    context.counters.pattern_checks = 0;
    covered += match_pattern(context, *q, chosen, point, &copied, xmult, ymult);
    const int64_t copy_checks = context.counters.pattern_checks;
    context.counters.pattern_checks = 0;
    const color_info& in_place = attributes_at(context, *q, chosen, point, xmult, ymult);
    ASSERT_EQ(context.counters.pattern_checks, copy_checks) << "round " << round;
    ASSERT_TRUE(same_attributes(in_place, copied)) << "round " << round;
  }
  EXPECT_GT(covered, 200);

  pattern_record* shape = p->shapes;
  EXPECT_EQ(fatal_code([&] { attributes_at(context, *q, shape, at(0, 0), 1.0, 1.0); }), 1001);
  EXPECT_EQ(fatal_code([&] { attributes_at(context, *q, p, at(0, 0), 0.0, 1.0); }), 1002);
  EXPECT_EQ(fatal_code([&] { attributes_at(context, *q, p, at(0, 0), 1.0, 1e-50); }), 1002);
}

struct cover_case {
  float x, y;
  int16_t covered;
};

TEST_F(PatternTest, RectangleCoversItsOpenInterior) {
  const pattern_record& r = *rectangle(0.0f, 0.0f, 1.0f, 1.0f, plain_cinfo());
  for (const cover_case& c :
       {cover_case{0.5f, 0.5f, 1}, cover_case{0.0f, 0.5f, 0}, cover_case{1.0f, 0.5f, 0},
        cover_case{0.5f, 1.0f, 0}, cover_case{0.5f, 0.0f, 0}, cover_case{1.5f, 0.5f, 0}}) {
    EXPECT_EQ(rectangle_covers(c.x, c.y, r), c.covered) << c.x << "," << c.y;
  }
  const pattern_record& reversed = *rectangle(1.0f, 1.0f, 0.0f, 0.0f, plain_cinfo());
  EXPECT_EQ(rectangle_covers(0.5, 0.5, reversed), 0);
}

TEST_F(PatternTest, CircleTouchesTheCellEdgesAndCoversItsRim) {
  const pattern_record& c1 = *circle(1.0f, plain_cinfo());
  for (const cover_case& c :
       {cover_case{1.0f, 1.0f, 1}, cover_case{1.0f, 0.0f, 1}, cover_case{0.0f, 1.0f, 1},
        cover_case{2.0f, 1.0f, 1}, cover_case{0.0f, 0.0f, 0}, cover_case{1.0f, 2.01f, 0}}) {
    EXPECT_EQ(circle_covers(c.x, c.y, c1), c.covered) << c.x << "," << c.y;
  }
}

TEST_F(PatternTest, PolygonUsesTheEvenOddRule) {
  const pattern_record& triangle = *polygon({{0, 0}, {2, 0}, {2, 2}}, plain_cinfo());
  for (const cover_case& c : {cover_case{1.5f, 0.5f, 1}, cover_case{0.5f, 1.5f, 0},
                              cover_case{2.5f, 1.0f, 0}, cover_case{-0.5f, 0.1f, 0}}) {
    EXPECT_EQ(polygon_covers(c.x, c.y, triangle), c.covered) << c.x << "," << c.y;
  }
  // A self-crossing outline: the middle of a five-pointed star is outside.
  const pattern_record& star =
      *polygon({{5, 0}, {8, 9}, {0, 3.5f}, {10, 3.5f}, {2, 9}}, plain_cinfo());
  EXPECT_EQ(polygon_covers(5.0, 4.5, star), 0);
  EXPECT_EQ(polygon_covers(5.0, 1.5, star), 1);
}

TEST_F(PatternTest, EdgeCrossingCases) {
  struct edge_case {
    float ax, ay, bx, by;
    int16_t crosses;
  };
  // Seen from the point (0, 0) with its ray towards +x.
  const edge_case cases[] = {
      {1, -1, 1, 1, 1},    // crosses ahead
      {-1, -1, -1, 1, 0},  // wholly left
      {1, 1, 2, 2, 0},     // wholly above
      {1, -1, 2, -2, 0},   // wholly below
      {1, -1, -3, 1, 0},   // crosses the line behind the point
      {3, -1, -1, 1, 1},   // crosses the line ahead of the point
      {1, 0, 1, 1, 1},     // ends on the ray's line ahead
      {0, 0, -1, 0, 1},    // on the line, one end at the point, other left
      {0, 0, 1, 0, 0},     // on the line, reaching to the right
      {-2, 0, -1, 0, 0},   // on the line, wholly left
  };
  for (const edge_case& c : cases) {
    EXPECT_EQ(edge_crossing(0.0, 0.0, c.ax, c.ay, c.bx, c.by), c.crosses)
        << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
  }
  // The point itself moves the edge: the same edge seen from (5, 5).
  EXPECT_EQ(edge_crossing(5.0, 5.0, 6, 4, 6, 6), 1);
}

TEST_F(PatternTest, ShapeTestsCheckTheirKind) {
  const pattern_record& r = *rectangle(0.0f, 0.0f, 1.0f, 1.0f, plain_cinfo());
  const pattern_record& c = *circle(1.0f, plain_cinfo());
  pattern_record& empty = *polygon({}, plain_cinfo());
  EXPECT_EQ(fatal_code([&] { rectangle_covers(0, 0, c); }), 1003);
  EXPECT_EQ(fatal_code([&] { circle_covers(0, 0, r); }), 1004);
  EXPECT_EQ(fatal_code([&] { polygon_covers(0, 0, r); }), 1005);
  EXPECT_EQ(fatal_code([&] { polygon_covers(0, 0, empty); }), 1006);
  EXPECT_EQ(fatal_code([&] { shape_tests[PATTERN_KIND](0, 0, r); }), 9999);
  EXPECT_EQ(shape_tests[RECTANGLE_KIND](0.5, 0.5, r), 1);
  EXPECT_EQ(shape_tests[CIRCLE_KIND](1.0, 1.0, c), 1);
}

}  // namespace
