/*
 * Reads PATTERN commands through load_scene and checks the records they leave in world.patterns:
 * the name and sizes, each shape's kind, bounds and colours, and a polygon's corners. Patterns are
 * linked newest first through next. A pattern's shapes are linked through shapes and then next,
 * and a polygon's corners through points, each in reverse of the input. The error table runs each
 * bad PATTERN through failure_of and compares the message number and fatal code it reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/object_node.h"
#include "core/pattern_record.h"
#include "core/world.h"
#include "scene/patterns.h"
#include "tests/vexa/scene/scene_input.h"
#include "tests/vexa/support/support.h"

namespace {

// One sphere, added after every pattern so the scene holds an object; a scene with none fails with
// code 201 in the world tests.
const std::string ball = "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n";

// Counts a polygon's corners by following points from the polygon node until nullptr.
int corner_count(const pattern_record* polygon) {
  int n = 0;
  for (const pattern_record* p = polygon->points; p != nullptr; p = p->points) ++n;
  return n;
}

TEST(Patterns, CheckerExample) {
  load_scene(
      "PATTERN ( NAME CHECKER X_SIZE 2 Y_SIZE 2 RECTANGLE ( START_X 0 START_Y 0 END_X 1 END_Y "
      "1 DIFF ( 1, 0, 0 ) ) RECTANGLE ( START_X 1 START_Y 1 END_X 2 END_Y 2 DIFF ( 1, 0, 0 ) ) "
      ")\n" +
      ball);
  const pattern_record* p = world.patterns;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->next, nullptr);
  EXPECT_EQ(p->kind, PATTERN_KIND);
  EXPECT_STREQ(p->name, "CHECKER");
  EXPECT_EQ(p->x_size, 2.0f);
  EXPECT_EQ(p->y_size, 2.0f);
  // Shapes come out last first: the second RECTANGLE heads the list and the first RECTANGLE
  // follows it.
  const pattern_record* second = p->shapes;
  ASSERT_NE(second, nullptr);
  const pattern_record* first = second->next;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->next, nullptr);
  EXPECT_EQ(second->kind, RECTANGLE_KIND);
  EXPECT_EQ(second->start_x, 1.0f);
  EXPECT_EQ(second->end_y, 2.0f);
  EXPECT_EQ(first->start_x, 0.0f);
  EXPECT_EQ(first->end_x, 1.0f);
  for (const pattern_record* shape : {first, second}) {
    // DIFF ( 1, 0, 0 ) gives 63 and 0, and commas between the numbers are accepted.
    EXPECT_EQ(shape->cinfo.diff.red, 63);
    EXPECT_EQ(shape->cinfo.diff.green, 0);
    EXPECT_EQ(shape->cinfo.amb.red, 25);  // the rest from DEFAULT
  }
}

TEST(Patterns, PolygonCornersInReverse) {
  load_scene(
      "PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT ( 0 0 ) POINT ( 1, 0 ) "
      "AMB ( 0 0 0 ) POINT ( 0 1 ) ) )\n" +
      ball);
  const pattern_record* polygon = world.patterns->shapes;
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(polygon->kind, POLYGON_KIND);
  // The AMB between the second and third POINT sets the polygon's own colour; an attribute may sit
  // among the corners.
  EXPECT_EQ(polygon->cinfo.amb.red, 0);
  ASSERT_EQ(corner_count(polygon), 3);
  // The POINTs were read as (0 0), (1 0), (0 1) and come back in reverse. Each corner hangs off
  // the one before through points, never through next.
  const float expected[3][2] = {{0, 1}, {1, 0}, {0, 0}};
  const pattern_record* corner = polygon->points;
  for (const auto& xy : expected) {
    EXPECT_EQ(corner->start_x, xy[0]);
    EXPECT_EQ(corner->start_y, xy[1]);
    EXPECT_EQ(corner->next, nullptr);
    corner = corner->points;
  }
}

TEST(Patterns, CircleAndShapeOrder) {
  load_scene(
      "DEFAULT ( AMB ( 1 1 1 ) )\n"
      "PATTERN ( CIRCLE ( RADIUS 0.25 ) Y_SIZE -1 NAME mixed X_SIZE 0\n"
      "  RECTANGLE ( END_Y 1 START_X 0 DIFF ( 0 1 0 ) END_X 1 START_Y 0 )\n"
      "  POLYGON ( POINT ( 0 0 ) POINT ( 1 0 ) POINT ( 1 1 ) ) )\n" +
      ball);
  const pattern_record* p = world.patterns;
  // The name is stored in capitals. The list's words may come in any order, with a shape even
  // before NAME, and X_SIZE 0 and Y_SIZE -1 are kept as given.
  EXPECT_STREQ(p->name, "MIXED");
  EXPECT_EQ(p->x_size, 0.0f);
  EXPECT_EQ(p->y_size, -1.0f);
  const pattern_record* shape = p->shapes;
  // Shapes are listed in reverse of the input: POLYGON, then RECTANGLE, then CIRCLE.
  EXPECT_EQ(shape->kind, POLYGON_KIND);
  shape = shape->next;
  EXPECT_EQ(shape->kind, RECTANGLE_KIND);
  // The rectangle's own DIFF ( 0 1 0 ) replaces the default diffuse colour. Its AMB still comes
  // from DEFAULT ( AMB ( 1 1 1 ) ), 63 in each component.
  EXPECT_EQ(shape->cinfo.diff.red, 0);
  EXPECT_EQ(shape->cinfo.diff.green, 63);
  EXPECT_EQ(shape->cinfo.amb.red, 63);
  shape = shape->next;
  EXPECT_EQ(shape->kind, CIRCLE_KIND);
  EXPECT_EQ(shape->radius, 0.25f);
  EXPECT_EQ(shape->cinfo.amb.red, 63);  // DEFAULT as it stood
  EXPECT_EQ(shape->next, nullptr);
}

TEST(Patterns, RedefinitionTakesOverFromThenOn) {
  load_scene(
      "PATTERN ( NAME STRIPES X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.1 ) )\n"
      "SPHERE ( POS ( 1 0 0 ) RADIUS 1 PATTERN stripes )\n"
      "PATTERN ( NAME STRIPES X_SIZE 2 Y_SIZE 2 CIRCLE ( RADIUS 0.2 ) )\n"
      "SPHERE ( POS ( 2 0 0 ) RADIUS 1 PATTERN STRIPES )\n");
  // A second PATTERN of the same name is put ahead of the first rather than replacing it, so both
  // stay in world.patterns.
  const pattern_record* second = world.patterns;
  const pattern_record* first = second->next;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x_size, 1.0f);
  EXPECT_EQ(second->x_size, 2.0f);
  // Each sphere keeps the pattern that was newest when it was read, and world.tree lists the later
  // sphere first. The lowercase reference in the scene still finds STRIPES, while
  // find_pattern("stripes") below finds nothing, so the capitals come from reading and not from
  // the lookup.
  EXPECT_EQ(world.tree->pattern, second);
  EXPECT_EQ(world.tree->next->pattern, first);
  EXPECT_EQ(find_pattern("STRIPES"), second);
  EXPECT_EQ(find_pattern("stripes"), nullptr);  // names are compared as stored
  EXPECT_EQ(find_pattern("NONE"), nullptr);
}

TEST(Patterns, ParseShapeLeavesOtherTokens) {
  lexer_input input("( RADIUS 1 )");
  // An unknown shape word gives nullptr and consumes no input, so the CIRCLE that follows still
  // finds ( RADIUS 1 ) waiting.
  EXPECT_EQ(parse_shape("SQUARE"), nullptr);
  const pattern_record* circle = parse_shape("CIRCLE");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->radius, 1.0f);
}

// One bad PATTERN, with the message number and fatal code that failure_of should report.
struct pattern_error_case {
  const char* pattern;
  int message;
  int code;
};

TEST(Patterns, Errors) {
  // Message 2 with 1110 covers a pattern that lacks a shape, NAME, X_SIZE or Y_SIZE. Message 11
  // marks a word not taken at that place, such as AMB outside a shape or START_X in a circle. 18
  // with 1504 marks a missing opening parenthesis, 15 with 1502 a negative number, 14 with 1501 a
  // colour component above 1, and 19 with 1106 a POINT of three numbers.
  const std::vector<pattern_error_case> cases = {
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 )", 2, 1110},
      {"PATTERN ( X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 1 ) )", 2, 1110},
      {"PATTERN ( NAME P Y_SIZE 1 CIRCLE ( RADIUS 1 ) )", 2, 1110},
      {"PATTERN ( NAME P X_SIZE 1 CIRCLE ( RADIUS 1 ) )", 2, 1110},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 1 ) AMB ( 1 1 1 ) )", 11, 1109},
      {"PATTERN NAME P", 18, 1504},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( ) )", 2, 1103},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS -1 ) )", 15, 1502},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 1 START_X 0 ) )", 11, 1102},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE RADIUS 1 )", 18, 1504},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 RECTANGLE ( START_X 0 START_Y 0 END_X 1 ) )", 2, 1105},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 RECTANGLE ( START_X 0 RADIUS 1 ) )", 11, 1104},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT ( 0 0 ) POINT ( 1 0 ) ) )", 2, 1108},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT ( 0 0 0 ) ) )", 19, 1106},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT 0 0 ) )", 18, 1504},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT ( 0 0 ) CORNER ) )", 11, 1107},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT ( 0 0 ) POINT ( 1 0 ) POINT ( 0 1 ) "
       "DIFF ( 2 0 0 ) ) )",
       14, 1501},
  };
  for (const pattern_error_case& c : cases) {
    // The ball follows the bad pattern, so the failure comes from the pattern and not from a scene
    // without objects.
    const scene_failure f = failure_of(std::string(c.pattern) + "\n" + ball);
    EXPECT_EQ(f.code, c.code) << c.pattern;
    EXPECT_EQ(f.message, c.message) << c.pattern;
  }
}

}  // namespace
