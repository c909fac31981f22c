/*
 * Checks the surface-normal routines for spheres, flat shapes and quadrics. Each test builds a
 * node with the shapes helpers and usually runs prepared on it so its derived fields are set. It
 * then asks sphere_normal, flat_normal or quadratic_normal for the normal at a point and compares
 * the result with expect_vector. Some tests first find the point by intersecting a ray and taking
 * ray_point at the returned distance, so the normal is checked exactly where the intersection
 * routine puts a hit. The last test checks the fault code that each routine raises for a node of
 * the wrong type.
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

// Euclidean length of v, taken as the square root of its dot product with itself.
double length(const vector& v) { return std::sqrt(dot(v, v)); }

TEST(SphereNormal, PointsAwayFromTheCentre) {
  const object_node s = sphere({1, 2, 3}, 2);
  vector n;
  sphere_normal(n, s, {1, 2, 5});
  expect_vector(n, {0, 0, 1});
  sphere_normal(n, s, {1, 0, 3});
  expect_vector(n, {0, -1, 0});
}

TEST(SphereNormal, ExitPointOfARayFromInsidePointsAlongTheRay) {
  object_node s = sphere({0, 0, 0}, 1);
  // sphere_intersect relies on the derived fields (the squared radius) that prepared fills in.
  prepared(s);
  const object_node line = ray({0, 0, 0}, {0, 0, 1});
  float dist = 0;
  ASSERT_EQ(sphere_intersect(line, s, dist), 1);
  vector p, n;
  ray_point(p, line, dist);
  sphere_normal(n, s, p);
  // At the exit point the normal still points outward, along the ray, and is not flipped towards
  // the ray's origin.
  expect_vector(n, {0, 0, 1});
}

TEST(SphereNormal, AtTheCentreIsZeroNotNan) {
  const object_node s = sphere({1, 1, 1}, 1);
  vector n;
  // The offset from the centre has zero length here, so the expected result is the zero vector
  // rather than the NaNs a division by that length would give.
  sphere_normal(n, s, {1, 1, 1});
  expect_vector(n, {0, 0, 0});
}

TEST(FlatNormal, IsTheCrossProductOfTheEdgesWhereverThePointIs) {
  // The expected normals are e1 × e2 made unit. (1,0,0)×(0,1,0) = (0,0,1); swapping the edges
  // negates it; the ring gives (0,0,1)×(1,0,0) = (0,1,0); the triangle gives (0,0,3)×(0,2,0) =
  // (-6,0,0), which becomes (-1,0,0).
  object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  object_node swapped = flat(PARALLELOGRAM, {0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  object_node r = ring({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0, 1);
  object_node t = flat(TRIANGLE, {0, 0, 0}, {0, 0, 3}, {0, 2, 0});
  vector n;
  flat_normal(n, prepared(p), {0.5f, 0.5f, 0});
  expect_vector(n, {0, 0, 1});
  flat_normal(n, p, {100, -7, 3});
  expect_vector(n, {0, 0, 1});
  flat_normal(n, prepared(swapped), {0.5f, 0.5f, 0});
  expect_vector(n, {0, 0, -1});
  flat_normal(n, prepared(r), {1, 0, 0});
  expect_vector(n, {0, 1, 0});
  flat_normal(n, prepared(t), {0, 0, 0});
  expect_vector(n, {-1, 0, 0});
}

// For A x² + B y² + C z² the expected normal is (A x, B y, C z) made unit. For example, the
// hyperboloid at (3, 2, 0) gives (3, -2, 0) / √13.
TEST(QuadraticNormal, GradientWithoutTheFactorTwo) {
  struct normal_case {
    std::string what;
    object_node node;
    vector point;
    vector normal;
  };
  const std::vector<normal_case> cases = {
      {"sphere", quadric({0, 0, 0}, 1, 1, 1, 1), {0, 0, 1}, {0, 0, 1}},
      {"cylinder", quadric({0, 0, 0}, 1, 0, 1, 1), {1, 0.5f, 0}, {1, 0, 0}},
      {"ellipsoid", quadric({0, 0, 0}, 1, 4, 1, 1), {0, 0.5f, 0}, {0, 1, 0}},
      {"moved sphere", quadric({5, 0, 0}, 1, 1, 1, 1), {6, 0, 0}, {1, 0, 0}},
      {"hyperboloid",
       quadric({0, 0, 0}, 1, -1, 1, 1),
       {3, 2, 0},
       {static_cast<float>(3 / std::sqrt(13.0)), static_cast<float>(-2 / std::sqrt(13.0)), 0}},
  };
  // Each case is taken by value, so prepared can change its node while the table stays const.
  for (normal_case c : cases) {
    SCOPED_TRACE(c.what);
    vector n;
    quadratic_normal(n, prepared(c.node), c.point);
    expect_vector(n, c.normal);
  }
}

TEST(QuadraticNormal, ApexOfAConeIsZeroNotNan) {
  // A cone has D = 0, so at the apex every gradient term is 0 and the normal must come out as the
  // zero vector.
  object_node cone = quadric({0, 0, 0}, 1, -1, 1, 0);
  vector n;
  quadratic_normal(n, prepared(cone), {0, 0, 0});
  expect_vector(n, {0, 0, 0});
}

TEST(QuadraticNormal, TurnedCylinderAgreesWithItsIntersection) {
  // Cylinder A = 1, B = 0, C = 1, D = 1 with DIR (1, 0, 0): its axis is world
  // x. The ray along y meets it at y = -1 and the normal there is (0, -1, 0).
  object_node q = quadric({0, 0, 0}, 1, 0, 1, 1);
  // A DIR of (1, 0, 0) makes prepared mark the quadric as turned, so the normal has to turn back
  // out of the quadric's frame.
  q.vect1 = {1, 0, 0};
  prepared(q);
  const object_node line = ray({3, -5, 0}, {0, 1, 0});
  float dist = 0;
  ASSERT_EQ(quadratic_intersect(line, q, dist), 1);
  // Along y the cylinder is y² + z² = 1, so the ray starting at y = -5 reaches y = -1 after
  // exactly 4.
  EXPECT_EQ(dist, 4.0f);
  vector p, n;
  ray_point(p, line, dist);
  quadratic_normal(n, q, p);
  expect_vector(n, {0, -1, 0});
}

TEST(QuadraticNormal, TurnedCylinderNormalIsUnitAndAcrossTheAxis) {
  // For many axes and rays: the normal at every hit has unit length, is
  // perpendicular to the axis and points from the axis to the hit point.
  const std::vector<vector> axes = {{1, 0, 0},   {-1, 0, 0},   {0, 0, 1},   {0, 0, -2},
                                    {0, -1, 0},  {1, 1, 0},    {1, 2, 3},   {-0.3f, 0.1f, 0.8f},
                                    {2, -1, -1}, {-1, -1, -1}, {0.2f, 1, 0}};
  const std::vector<vector> directions = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}};
  for (const vector& axis_given : axes) {
    object_node q = quadric({1, -2, 0.5f}, 1, 0, 1, 1);
    q.vect1 = axis_given;
    prepared(q);
    // This is read after prepared, so axis is the unit vector that prepared stored, not the given
    // one.
    const vector axis = q.vect1;
    for (const vector& d : directions) {
      SCOPED_TRACE(testing::Message()
                   << "axis " << axis_given.x << " " << axis_given.y << " " << axis_given.z
                   << ", ray " << d.x << " " << d.y << " " << d.z);
      // The origin lies 4 units back along d from the centre, so every ray passes through the axis
      // and hits the surface at radial distance 1.
      const object_node line = ray({1.0f - 4 * d.x, -2.0f - 4 * d.y, 0.5f - 4 * d.z}, d);
      float dist = 0;
      if (quadratic_intersect(line, q, dist) == 0) {
        // Only a ray (nearly) along the axis may miss.
        EXPECT_GT(std::fabs(dot(axis, d)), 0.99);
        continue;
      }
      vector p, n, rel;
      ray_point(p, line, dist);
      quadratic_normal(n, q, p);
      vec_sub(rel, p, q.loc);
      EXPECT_NEAR(length(n), 1.0, 1e-6);
      EXPECT_NEAR(dot(n, axis), 0.0, 1e-5);
      // radial is rel with its component along the axis removed, so for a radius-1 cylinder its
      // length is 1.
      const double along = dot(rel, axis);
      const vector radial{static_cast<float>(rel.x - along * axis.x),
                          static_cast<float>(rel.y - along * axis.y),
                          static_cast<float>(rel.z - along * axis.z)};
      EXPECT_NEAR(length(radial), 1.0, 1e-5);
      // Both n and radial are unit vectors, so a dot product of 1 means n points straight outward
      // from the axis.
      EXPECT_NEAR(dot(n, radial), 1.0, 1e-5);
    }
  }
}

TEST(QuadraticNormal, TurnedSphereNormalIsRadial) {
  // With A = B = C, any turn of the axis leaves the same sphere.
  object_node q = quadric({0, 0, 0}, 1, 1, 1, 1);
  q.vect1 = {0.2f, -0.5f, 0.7f};
  prepared(q);
  // This point has length 1, so the normal must equal the point itself.
  const vector point{0.48f, 0.6f, 0.64f};
  vector n;
  quadratic_normal(n, q, point);
  EXPECT_NEAR(n.x, 0.48, 1e-6);
  EXPECT_NEAR(n.y, 0.6, 1e-6);
  EXPECT_NEAR(n.z, 0.64, 1e-6);
}

TEST(Normal, WrongNodeTypeIsAnInternalFault) {
  const object_node s = sphere({0, 0, 0}, 1);
  const object_node q = quadric({0, 0, 0}, 1, 1, 1, 1);
  object_node lamp = node_of(LAMP);
  vector n;
  // sphere_normal is expected to raise 501 on a quadric but to accept a LAMP node with code 0.
  EXPECT_EQ(fatal_code([&] { sphere_normal(n, q, {0, 0, 1}); }), 501);
  EXPECT_EQ(fatal_code([&] { sphere_normal(n, lamp, {0, 0, 1}); }), 0);
  EXPECT_EQ(fatal_code([&] { flat_normal(n, s, {0, 0, 1}); }), 502);
  EXPECT_EQ(fatal_code([&] { quadratic_normal(n, s, {0, 0, 1}); }), 503);
}

}  // namespace
