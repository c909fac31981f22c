/*
 * Loads single object commands and checks how their keywords fill the node in world.tree, what
 * defaults the other fields keep, and what failure each bad command gives. Points go to loc. V1
 * and V2 go to vect1 and vect2, a sphere's radius to vect1.x, and a ring's radii to vect3. A
 * quadratic puts DIR in vect1, A to C in vect2, D in scalar and its bounds in lower and upper.
 * Attribute keywords fill the node's color_info, with colors scaled from 0..1 to 0..63.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/color_info.h"
#include "core/object_node.h"
#include "core/world.h"
#include "scene/attributes.h"
#include "tests/vexa/scene/scene_input.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"

namespace {

// The node of a scene holding one object command.
const object_node& only_object(const std::string& command) {
  // The scene must hold exactly one top-level node, and that node is returned.
  load_scene(command);
  EXPECT_NE(world.tree, nullptr);
  EXPECT_EQ(world.tree->next, nullptr);
  return *world.tree;
}

// Multipliers default to 1, and the attributes come from the defaults, with ambient 25 and diffuse
// 63 on each channel.
TEST(ObjectCommands, Sphere) {
  const object_node& s = only_object("SPHERE ( POS ( 0, 0, 0 ) RADIUS 5 )");
  EXPECT_EQ(s.type, SPHERE);
  expect_vector(s.loc, 0, 0, 0);
  expect_vector(s.vect1, 5, 0, 0);
  expect_vector(s.vect2, 0, 0, 0);
  EXPECT_EQ(s.xmult, 1.0f);
  EXPECT_EQ(s.ymult, 1.0f);
  EXPECT_EQ(s.scalar, 0.0f);
  EXPECT_EQ(s.pattern, nullptr);
  EXPECT_EQ(s.remove, nullptr);
  EXPECT_EQ(s.name, nullptr);
  EXPECT_EQ(s.child, nullptr);
  EXPECT_EQ(world.object_count, 1);
  // The attributes are the default ones.
  expect_triple(s.cinfo.amb, 25, 25, 25);
  expect_triple(s.cinfo.diff, 63, 63, 63);
  EXPECT_EQ(s.cinfo.index, 63.0f);
}

// LOC and VECT1 are taken for POS and V1, and keywords may come in any order. vect3 and the bounds
// stay zero for these shapes.
TEST(ObjectCommands, FlatCornerObjects) {
  for (const auto& [keyword, type] : std::vector<std::pair<std::string, int>>{
           {"PARALLELOGRAM", PARALLELOGRAM}, {"TRIANGLE", TRIANGLE}}) {
    const object_node& n = only_object(keyword + " ( V2 ( 0 3 0 ) LOC ( 1 2 3 ) VECT1 ( 2 0 0 ) )");
    EXPECT_EQ(n.type, type) << keyword;
    expect_vector(n.loc, 1, 2, 3);
    expect_vector(n.vect1, 2, 0, 0);
    expect_vector(n.vect2, 0, 3, 0);
    expect_vector(n.vect3, 0, 0, 0);
    expect_vector(n.lower, 0, 0, 0);
    expect_vector(n.upper, 0, 0, 0);
  }
}

// V1 and V2 are scaled to unit length, and the radii are stored as (RAD_1, RAD_2, 0) in vect3.
TEST(ObjectCommands, RingIsNormalised) {
  const object_node& r =
      only_object("RING ( POS ( 0 0 0 ) V1 ( 2 0 0 ) V2 ( 0 0 3 ) RAD_1 1 RAD_2 2 )");
  EXPECT_EQ(r.type, RING);
  expect_vector(r.vect1, 1, 0, 0);
  expect_vector(r.vect2, 0, 0, 1);
  expect_vector(r.vect3, 1, 2, 0);
  // Radii in the wrong order are taken as read.
  const object_node& w =
      only_object("RING ( POS ( 0 0 0 ) V1 ( 1 1 0 ) V2 ( 0 0 1 ) RAD_1 3 RAD_2 2 )");
  expect_vector(w.vect3, 3, 2, 0);
  // Computes 1/sqrt(2) for the expected normalised (1,1,0), with the length rounded to float first
  // and the reciprocal rounded again.
  const float half_root =
      static_cast<float>(1.0 / static_cast<double>(static_cast<float>(std::sqrt(2.0))));
  expect_vector(w.vect1, half_root, half_root, 0);
}

// Without DIR the axis in vect1 is (0,1,0), and the bounds default to -10 and 10 on each axis.
TEST(ObjectCommands, Quadratic) {
  const object_node& q = only_object("QUADRATIC ( POS ( 0 0 0 ) A 1 B 2 C 3 D 4 )");
  EXPECT_EQ(q.type, QUADRATIC);
  expect_vector(q.vect1, 0, 1, 0);
  expect_vector(q.vect2, 1, 2, 3);
  expect_vector(q.vect3, 0, 0, 0);
  expect_vector(q.lower, -10, -10, -10);
  expect_vector(q.upper, 10, 10, 10);
  EXPECT_EQ(q.scalar, 4.0f);

  const object_node& l = only_object(
      "QUADRATIC ( POS ( 1 1 1 ) D -4 A -1 B 0 C 0.5 XMIN -1 YMIN -2 ZMIN -3 XMAX 4 YMAX 5 "
      "ZMAX 6 DIR ( 0 0 2 ) )");
  expect_vector(l.vect1, 0, 0, 2);  // DIR is normalised later, not here
  expect_vector(l.vect2, -1, 0, 0.5f);
  expect_vector(l.lower, -1, -2, -3);
  expect_vector(l.upper, 4, 5, 6);
  EXPECT_EQ(l.scalar, -4.0f);
}

// Keywords and names are read in any case, and PATTERN and REMOVE both find the same pattern by
// name. A repeated NAME or AMB keeps the last value, and XMULT may be 0.
TEST(ObjectCommands, CommonKeywords) {
  const object_node& s = only_object(
      "PATTERN ( NAME STRIPES X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.5 ) )\n"
      "sphere ( pos ( 0 0 0 ) radius 1 pattern stripes remove Stripes xmult 0 ymult 2.5 "
      "name ball name Ball2 AMB ( 0 0 0 ) AMB ( 1 1 1 ) )");
  ASSERT_NE(world.patterns, nullptr);
  EXPECT_EQ(s.pattern, world.patterns);
  EXPECT_EQ(s.remove, world.patterns);
  EXPECT_EQ(s.xmult, 0.0f);
  EXPECT_EQ(s.ymult, 2.5f);
  EXPECT_STREQ(s.name, "BALL2");
  expect_triple(s.cinfo.amb, 63, 63, 63);
}

TEST(ObjectCommands, EndOfInputInsideTheList) {
  // The input ends while the last value is read: the list ends there.
  const object_node& s = only_object("SPHERE ( POS ( 0 0 0 ) RADIUS 2");
  expect_vector(s.vect1, 2, 0, 0);
  // With a line feed after it, the next token is the empty one.
  EXPECT_EQ(failure_of("SPHERE ( POS ( 0 0 0 ) RADIUS 2\n").code, 211);
}

// DEFAULT changes world.default_cinfo for objects read after it; the sphere already built keeps
// its own attributes.
TEST(ObjectCommands, DefaultAfterAnObjectDoesNotChangeIt) {
  load_scene("SPHERE ( POS ( 0 0 0 ) RADIUS 1 ) DEFAULT ( DIFF ( 0 0 0 ) )");
  expect_triple(world.tree->cinfo.diff, 63, 63, 63);
  expect_triple(world.default_cinfo.diff, 0, 0, 0);
}

struct attribute_case {
  const char* attributes;
  int code;
};

TEST(Attributes, Values) {
  load_scene(
      "SPHERE ( POS ( 0 0 0 ) RADIUS 1 AMB ( 1, 0.5, 0 ) DIFF ( 0.2 0.4 0.6 ) "
      "MIRROR ( 0.999 0 1 ) TRANS ( X 0 0.1 ) DENSITY ( -1, 1e6, 0 ) FUZZ 0.5 INDEX 1.5 "
      "DITHER 2.9 SREFLECT 0 REFLECT 0.99 )");
  const color_info& c = world.tree->cinfo;
  expect_triple(c.amb, 63, 31, 0);
  expect_triple(c.diff, 12, 25, 37);
  expect_triple(c.mirror, 62, 0, 63);
  expect_triple(c.trans, 0, 0, 6);
  expect_vector(c.density, -1, 1e6f, 0);
  EXPECT_EQ(c.fuzz, 31);
  EXPECT_EQ(c.index, 1.5f);
  EXPECT_EQ(c.dither, 2);
  EXPECT_EQ(c.sreflect, 0.0f);
  EXPECT_EQ(c.reflect, 62);
}

// A DITHER too large for a 32-bit int is clamped to the int maximum.
TEST(Attributes, DitherSaturates) {
  load_scene("SPHERE ( POS ( 0 0 0 ) RADIUS 1 DITHER 1e12 )");
  EXPECT_EQ(world.tree->cinfo.dither, std::numeric_limits<int32_t>::max());
  load_scene("SPHERE ( POS ( 0 0 0 ) RADIUS 1 DITHER 40000 )");
  EXPECT_EQ(world.tree->cinfo.dither, 40000);
}

// REFLECT and FUZZ must lie in 0..1, failing with 1501, and DITHER, INDEX and SREFLECT must not be
// negative, failing with 1502. DENSITY is read as a vector and the colors as triples, hence 1505
// against 1506 for a fourth number. In TRANS the ")" is read as the third value, and X then stands
// where ")" belongs.
TEST(Attributes, Errors) {
  const std::vector<attribute_case> cases = {
      {"REFLECT 1", 0},
      {"REFLECT 1.5", 1501},
      {"FUZZ -0.1", 1501},
      {"DITHER -1", 1502},
      {"INDEX -1", 1502},
      {"SREFLECT -0.5", 1502},
      {"INDEX 0", 0},
      {"AMB ( 1 1 1.01 )", 1501},
      {"DIFF 1 1 1", 1504},
      {"MIRROR ( 1 1 1 1 )", 1506},
      {"DENSITY ( 1 1 1 1 )", 1505},
      {"TRANS ( 0 0 ) X", 1506},
  };
  for (const attribute_case& c : cases) {
    const std::string scene = std::string("SPHERE ( POS ( 0 0 0 ) RADIUS 1 ") + c.attributes + " )";
    EXPECT_EQ(failure_of(scene).code, c.code) << c.attributes;
  }
}

// parse_attribute returns 0 and reads nothing for a token it does not handle, and returns 1 once
// it has read an attribute's value.
TEST(Attributes, OtherTokensAreLeftAlone) {
  lexer_input input("( 1 2 3 )");
  color_info cinfo{};
  EXPECT_EQ(parse_attribute("POS", cinfo), 0);
  EXPECT_EQ(parse_attribute("amb", cinfo), 0);  // tokens arrive upper-cased
  // Nothing was read: the vector is still there for DENSITY.
  EXPECT_EQ(parse_attribute("DENSITY", cinfo), 1);
  expect_vector(cinfo.density, 1, 2, 3);
}

struct object_error_case {
  const char* scene;
  int message;
  int code;
};

// A missing required keyword gives message 2, and a keyword the shape does not take gives message
// 11, each with a code per shape, such as 212 and 211 for SPHERE or 220 and 219 for TRIANGLE. A
// PATTERN or REMOVE naming no defined pattern gives 1101, and RADIUS 0 and XMULT 0 pass.
TEST(ObjectCommands, Errors) {
  const std::vector<object_error_case> cases = {
      {"SPHERE ( RADIUS 5 )", 2, 212},
      {"SPHERE ( POS ( 0 0 0 ) )", 2, 212},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 5 V1 ( 1 0 0 ) )", 11, 211},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS -1 )", 15, 1502},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 0 )", 0, 0},
      {"SPHERE POS ( 0 0 0 ) RADIUS 1", 18, 1504},
      {"SPHERE ( POS ( 0 0 ) RADIUS 1 )", 20, 1505},
      {"TRIANGLE ( POS ( 0 0 0 ) V1 ( 1 0 0 ) )", 2, 220},
      {"TRIANGLE ( POS ( 0 0 0 ) V1 ( 1 0 0 ) V2 ( 0 1 0 ) RADIUS 1 )", 11, 219},
      {"RING ( POS ( 0 0 0 ) V1 ( 1 0 0 ) V2 ( 0 1 0 ) RAD_1 1 )", 2, 225},
      {"RING ( POS ( 0 0 0 ) V1 ( 1 0 0 ) V2 ( 0 1 0 ) RAD_1 1 RAD_2 2 A 1 )", 11, 224},
      {"RING ( POS ( 0 0 0 ) V1 ( 1 0 0 ) V2 ( 0 1 0 ) RAD_1 -1 RAD_2 2 )", 15, 1502},
      {"PARALLELOGRAM ( V1 ( 1 0 0 ) V2 ( 0 1 0 ) )", 2, 228},
      {"PARALLELOGRAM ( POS ( 0 0 0 ) V1 ( 1 0 0 ) V2 ( 0 1 0 ) DIR ( 0 1 0 ) )", 11, 227},
      {"QUADRATIC ( POS ( 0 0 0 ) A 1 B 2 C 3 )", 2, 231},
      {"QUADRATIC ( POS ( 0 0 0 ) A 1 B 2 C 3 D 4 RADIUS 1 )", 11, 230},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 PATTERN STRIPES )", 8, 1101},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 REMOVE STRIPES )", 8, 1101},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 XMULT -1 )", 15, 1502},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 YMULT -1 )", 15, 1502},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 XMULT 0 )", 0, 0},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 THRESHOLD 1 )", 11, 211},
  };
  for (const object_error_case& c : cases) {
    const scene_failure f = failure_of(c.scene);
    EXPECT_EQ(f.code, c.code) << c.scene;
    EXPECT_EQ(f.message, c.message) << c.scene;
  }
}

}  // namespace
