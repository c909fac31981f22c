/*
 * Checks the per-type surface_pos, offset and resize slots of object_ops and the direct functions
 * behind them, on nodes built by shapes.h. Table-driven cases give the exact u and v expected for
 * points on parallelograms, triangles, rings, spheres and quadrics. Other tests pin the fatal code
 * for a node of the wrong type, and 9999 for a slot a type does not have. Results are compared
 * with EXPECT_EQ, so every expected value must be exact in float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/vexa/geom/shapes.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"

using namespace shapes;

namespace {

// Float copies of pi and 2 pi, so the expected values equal the float results exactly under
// EXPECT_EQ.
const float pi = static_cast<float>(M_PI);
const float two_pi = static_cast<float>(2 * M_PI);

// One point on one node, with the exact u and v the type's surface_pos slot must report for it.
struct position_case {
  std::string what;
  object_node node;
  vector point;
  float u;
  float v;
};

TEST(SurfacePos, ProjectionsArcLengthsAndPlaneCoordinates) {
  // The flat cases project the offset from the corner onto each unit edge: for edges (1,0,0) and
  // (1,1,0), point (1,1,0) gives 1 and (1,1,0)·(1,1,0)/√2 = √2. The sphere cases fit u as radius
  // times the angle from +y toward +x (−π/2 for the unit sphere's −x) and v as radius times the
  // angle from +z, so radius 2 gives π on the equator and 2π at −z.
  const std::vector<position_case> cases = {
      {"parallelogram",
       flat(PARALLELOGRAM, {0, 0, 0}, {2, 0, 0}, {0, 3, 0}),
       {1, 1.5f, 0},
       1,
       1.5f},
      {"skewed parallelogram: a projection",
       flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}),
       {1, 1, 0},
       1,
       static_cast<float>(std::sqrt(2.0))},
      {"moved triangle", flat(TRIANGLE, {1, 1, 1}, {0, 0, 4}, {0, 2, 0}), {1, 2, 4}, 3, 1},
      {"ring in units of its axes",
       ring({0, 0, 0}, {0, 0, 5}, {1, 0, 0}, 1, 2),
       {-1.5f, 0, 0.5f},
       0.5f,
       -1.5f},
      {"sphere at +y", sphere({0, 0, 0}, 2), {0, 2, 0}, 0, pi},
      {"sphere at +x", sphere({0, 0, 0}, 2), {2, 0, 0}, pi, pi},
      {"sphere at -y", sphere({0, 0, 0}, 2), {0, -2, 0}, two_pi, pi},
      {"sphere at the +z pole", sphere({0, 0, 0}, 2), {0, 0, 2}, 0, 0},
      {"sphere at the -z pole", sphere({0, 0, 0}, 2), {0, 0, -2}, 0, two_pi},
      {"moved sphere at -x",
       sphere({1, 1, 1}, 1),
       {0, 1, 1},
       static_cast<float>(-M_PI / 2),
       static_cast<float>(M_PI / 2)},
      {"quadric ignores z", quadric({1, 1, 1}, 1, 1, 1, 1), {3, 4, 5}, 2, 3},
  };
  for (const position_case& c : cases) {
    SCOPED_TRACE(c.what);
    // −99 stands out if a slot leaves an output unwritten.
    float u = -99, v = -99;
    object_ops[c.node.type].surface_pos(c.node, c.point, u, v);
    EXPECT_EQ(u, c.u);
    EXPECT_EQ(v, c.v);
  }
}

// The axis is turned to x and the node prepared, yet u and v are still the x and y offsets from
// the centre, 3−1 and 4−1.
TEST(SurfacePos, QuadricIgnoresDir) {
  object_node q = quadric({1, 1, 1}, 1, 0, 1, 1);
  q.vect1 = {1, 0, 0};
  prepared(q);
  float u, v;
  quadratic_surface_pos(q, {3, 4, 5}, u, v);
  EXPECT_EQ(u, 2.0f);
  EXPECT_EQ(v, 3.0f);
}

// The direct functions check the node's type first: a flat function given a sphere reports 701, a
// sphere function given a parallelogram 702, and a point at the sphere's centre gives 703.
TEST(SurfacePos, Faults) {
  const object_node s = sphere({1, 2, 3}, 1);
  const object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  object_node lamp = node_of(LAMP);
  float u, v;
  EXPECT_EQ(fatal_code([&] { flat_surface_pos(s, {0, 0, 0}, u, v); }), 701);
  EXPECT_EQ(fatal_code([&] { sphere_surface_pos(p, {0, 0, 0}, u, v); }), 702);
  EXPECT_EQ(fatal_code([&] { sphere_surface_pos(s, {1, 2, 3}, u, v); }), 703);
  EXPECT_EQ(fatal_code([&] { object_ops[LAMP].surface_pos(lamp, {0, 0, 0}, u, v); }), 9999);
}

// The factor is the minimum component even when it is zero or negative, and a tie between two
// components gives that shared value.
TEST(Placement, SizeFactorIsTheSmallestComponent) {
  struct factor_case {
    vector scale;
    float factor;
  };
  const std::vector<factor_case> cases = {
      {{1, 2, 3}, 1}, {{3, 2, 1}, 1},   {{2, 1, 3}, 1}, {{2, 2, 2}, 2},
      {{1, 1, 0}, 0}, {{-1, 2, 3}, -1}, {{4, 4, 5}, 4}, {{5, 4, 4}, 4},
  };
  for (const factor_case& c : cases) {
    EXPECT_EQ(size_factor(c.scale), c.factor)
        << "scale " << c.scale.x << " " << c.scale.y << " " << c.scale.z;
  }
}

// Offsetting adds to loc only: the sphere's radius, the quadric's limits and axis and the
// triangle's edges all keep their values.
TEST(Placement, OffsetMovesOnlyThePosition) {
  object_node s = sphere({0, 0, 0}, 1);
  object_offset(s, {1, 2, 3});
  expect_vector(s.loc, {1, 2, 3});
  EXPECT_EQ(s.vect1.x, 1.0f);

  object_node q = quadric({1, 1, 1}, 1, 2, 3, 4);
  q.vect1 = {1, 0, 0};
  object_offset(q, {-1, 0.5f, 2});
  expect_vector(q.loc, {0, 1.5f, 3});
  expect_vector(q.lower, {-10, -10, -10});
  expect_vector(q.upper, {10, 10, 10});
  expect_vector(q.vect1, {1, 0, 0});

  object_node p = flat(TRIANGLE, {1, 1, 1}, {1, 0, 0}, {0, 1, 0});
  object_offset(p, {1, 1, 1});
  expect_vector(p.loc, {2, 2, 2});
  expect_vector(p.vect1, {1, 0, 0});
}

// The centre is scaled component by component, (1,1,1)·(2,3,4), and the radius by the size factor,
// 1·min(2,3,4) = 2; a zero component makes the radius 0.
TEST(Placement, SphereResizeScalesCentreAndRadius) {
  object_node s = sphere({1, 1, 1}, 1);
  sphere_resize(s, {2, 3, 4});
  expect_vector(s.loc, {2, 3, 4});
  EXPECT_EQ(s.vect1.x, 2.0f);

  object_node flattened = sphere({1, 1, 1}, 3);
  sphere_resize(flattened, {1, 1, 0});
  EXPECT_EQ(flattened.vect1.x, 0.0f);
}

// Edges and position scale component by component while ring radii scale by the size factor: with
// factor 2, radii 1 and 2 become 2 and 4. For the parallelogram, (1,2,3)·(2,3,0.5) = (2,6,1.5),
// and its vect3 stays zero.
TEST(Placement, FlatResizeScalesEdgesAndRadii) {
  object_node r = ring({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 2);
  flat_resize(r, {2, 2, 2});
  EXPECT_EQ(r.vect3.x, 2.0f);
  EXPECT_EQ(r.vect3.y, 4.0f);
  expect_vector(r.vect1, {2, 0, 0});
  expect_vector(r.vect2, {0, 2, 0});
  expect_vector(r.loc, {2, 0, 0});

  object_node p = flat(PARALLELOGRAM, {1, 1, 1}, {1, 2, 3}, {-1, 0, 1});
  flat_resize(p, {2, 3, 0.5f});
  expect_vector(p.loc, {2, 3, 0.5f});
  expect_vector(p.vect1, {2, 6, 1.5f});
  expect_vector(p.vect2, {-2, 0, 0.5f});
  expect_vector(p.vect3, {0, 0, 0});
}

// Only position and limits scale; the coefficients in vect2, the constant in scalar and the axis
// in vect1 are left as they were.
TEST(Placement, QuadricResizeScalesPositionAndLimitsNotShape) {
  object_node q = quadric({1, 0, 0}, 1, 2, 3, 4);
  q.vect1 = {0, 3, 0};
  quadratic_resize(q, {2, 2, 2});
  expect_vector(q.loc, {2, 0, 0});
  expect_vector(q.lower, {-20, -20, -20});
  expect_vector(q.upper, {20, 20, 20});
  expect_vector(q.vect2, {1, 2, 3});
  EXPECT_EQ(q.scalar, 4.0f);
  expect_vector(q.vect1, {0, 3, 0});
}

// object_offset rejects a bounding box and a lamp alike with 1301, while each resize function has
// its own code for a wrong type, 1401 to 1404.
TEST(Placement, Faults) {
  object_node s = sphere({0, 0, 0}, 1);
  object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  object_node b = bbox({-1, -1, -1}, {1, 1, 1});
  object_node lamp = node_of(LAMP);
  const vector v{1, 1, 1};
  EXPECT_EQ(fatal_code([&] { object_offset(b, v); }), 1301);
  EXPECT_EQ(fatal_code([&] { object_offset(lamp, v); }), 1301);
  EXPECT_EQ(fatal_code([&] { bbox_offset(s, v); }), 1302);
  EXPECT_EQ(fatal_code([&] { sphere_resize(p, v); }), 1401);
  EXPECT_EQ(fatal_code([&] { flat_resize(s, v); }), 1402);
  EXPECT_EQ(fatal_code([&] { quadratic_resize(s, v); }), 1403);
  EXPECT_EQ(fatal_code([&] { bbox_resize(s, v); }), 1404);
  EXPECT_EQ(fatal_code([&] { object_ops[LAMP].offset(lamp, v); }), 9999);
  EXPECT_EQ(fatal_code([&] { object_ops[LAMP].resize(lamp, v); }), 9999);
}

// Each listed type's offset slot must run with fatal_code 0 and move loc by the offset: (1,2,3) +
// (1,−2,0.5) = (2,0,3.5).
TEST(Placement, EveryShapeRowMovesItsObject) {
  // INSTANCE_OF moves copies through the table: each visible type's row must
  // take it, whatever the type.
  for (const int16_t type : {SPHERE, PARALLELOGRAM, TRIANGLE, RING, QUADRATIC}) {
    SCOPED_TRACE(type);
    object_node n = node_of(type);
    n.loc = {1, 2, 3};
    EXPECT_EQ(fatal_code([&] { object_ops[type].offset(n, {1, -2, 0.5f}); }), 0);
    expect_vector(n.loc, {2, 0, 3.5f});
  }
}

// Both box functions leave the box's limits and position untouched.
TEST(Placement, GroupIgnoresMovesAndScales) {
  object_node b = bbox({-1, -1, -1}, {1, 1, 1});
  bbox_offset(b, {5, 5, 5});
  bbox_resize(b, {2, 2, 2});
  expect_vector(b.lower, {-1, -1, -1});
  expect_vector(b.upper, {1, 1, 1});
  expect_vector(b.loc, {0, 0, 0});
}

// Filler rows answer every slot kind (intersect, normal, extent, surface_pos, offset) with 9999
// for a type that lacks it.
TEST(Fillers, SlotsATypeDoesNotHave) {
  const object_node line = ray({0, 0, 0}, {0, 0, 1});
  object_node sky = node_of(SKY);
  vector a, b;
  float u, v, dist;
  EXPECT_EQ(fatal_code([&] { object_ops[SKY].intersect(line, sky, dist); }), 9999);
  EXPECT_EQ(fatal_code([&] { object_ops[BBOX].normal(a, sky, b); }), 9999);
  EXPECT_EQ(fatal_code([&] { object_ops[LINE].extent(a, b, sky); }), 9999);
  EXPECT_EQ(fatal_code([&] { object_ops[OBSERVER].surface_pos(sky, a, u, v); }), 9999);
  EXPECT_EQ(fatal_code([&] { object_ops[SKY].offset(sky, a); }), 9999);
}

}  // namespace
