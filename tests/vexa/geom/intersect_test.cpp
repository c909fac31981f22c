/*
 * Checks each shape's intersect routine ray by ray against hand-worked verdicts and distances, for
 * spheres, parallelograms, triangles, rings, the group box and bounded, turned or asymptotic
 * quadrics. Most tests build a node with the shapes helpers, prepare it and run a table through
 * expect_cases. expect_cases dispatches through object_ops by node type and compares the distance
 * only where a hit is both expected and found. The last test hands each routine a non-ray or a
 * node of another type and reads the fatal code, expecting the bad ray to be reported first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/vexa/geom/shapes.h"
#include "tests/vexa/support/support.h"

using namespace shapes;

namespace {

// One ray against the node under test. dist is compared as an exact float, so table values must be
// ones the routine reaches without rounding.
struct ray_case {
  std::string what;
  vector origin;
  vector direction;
  bool hit;
  float dist;  // checked only on a hit
};

void expect_cases(const object_node& node, const std::vector<ray_case>& cases) {
  for (const ray_case& c : cases) {
    SCOPED_TRACE(c.what);
    const object_node line = ray(c.origin, c.direction);
    // dist starts at -123, so a hit that never writes it fails the comparison instead of matching
    // a left-over zero.
    float dist = -123.0f;
    // Calls the routine through object_ops by the node's type, the way the rest of the program
    // reaches it.
    const int16_t hit = object_ops[node.type].intersect(line, node, dist);
    EXPECT_EQ(hit != 0, c.hit);
    if (c.hit && hit != 0) {
      // Exact equality holds for values such as 4, the distance from z = -5 to the unit sphere's
      // near face at z = -1.
      EXPECT_EQ(dist, c.dist);
    }
  }
}

// The sphere routine gives the nearer root beyond its minimum distance, or the exit when the
// origin is inside. A tangent ray is a miss. Doubling the direction halves t, so t counts
// direction lengths. An origin on the surface that leaves it only has a root at 0, which is a
// miss.
TEST(SphereIntersect, NearerRootBeyondTheMinimumWins) {
  object_node s = sphere({0, 0, 0}, 1.0f);
  prepared(s);
  expect_cases(s, {
                      {"from outside", {0, 0, -5}, {0, 0, 1}, true, 4.0f},
                      {"from the centre: the exit", {0, 0, 0}, {0, 0, 1}, true, 1.0f},
                      {"sphere behind the origin", {0, 0, 5}, {0, 0, 1}, false, 0},
                      {"twice the direction halves t", {0, 0, -5}, {0, 0, 2}, true, 2.0f},
                      {"touching ray is a miss", {1, 0, -5}, {0, 0, 1}, false, 0},
                      {"passes beside", {2, 0, -5}, {0, 0, 1}, false, 0},
                      {"origin on the surface leaving it", {0, 0, -1}, {0, 0, -1}, false, 0},
                      {"origin on the surface entering it", {0, 0, -1}, {0, 0, 1}, true, 2.0f},
                      {"no direction meets nothing", {0, 0, -5}, {0, 0, 0}, false, 0},
                      {"no direction from inside", {0, 0, 0}, {0, 0, 0}, false, 0},
                  });
}

TEST(SphereIntersect, ServesALampWithItsRadiusSquaredSet) {
  // A lamp runs through the sphere routine, with surface_const set to 1 for a unit radius, so it
  // gives t = 4 from z = -5.
  object_node lamp = node_of(LAMP);
  lamp.loc = {0, 0, 0};
  lamp.surface_const = 1.0f;
  expect_cases(lamp, {{"lamp as a sphere", {0, 0, -5}, {0, 0, 1}, true, 4.0f}});
}

TEST(SphereIntersect, OffCentreHitIsRoundedLikeTheFormula) {
  // Distance to the unit sphere at (0, 0, 0) from (0.5, 0, -5) along z:
  // 5 - sqrt(0.75), each step rounded to float.
  object_node s = sphere({0, 0, 0}, 1.0f);
  prepared(s);
  const object_node line = ray({0.5f, 0, -5}, {0, 0, 1});
  float dist = 0;
  ASSERT_EQ(sphere_intersect(line, s, dist), 1);
  // A 1e-6 margin allows for float rounding around 5 - 0.866 ≈ 4.134.
  EXPECT_NEAR(dist, 5.0 - std::sqrt(0.75), 1e-6);
}

TEST(FlatIntersect, Parallelogram) {
  object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {2, 0, 0}, {0, 3, 0});
  prepared(p);
  // Edges (2, 0, 0) and (0, 3, 0) map x in [0, 2] and y in [0, 3] to u and w in [0, 1], both ends
  // accepted. A plane behind the origin still hits, with negative t (-5 here).
  expect_cases(p, {
                      {"inside", {1, 1, 5}, {0, 0, -1}, true, 5.0f},
                      {"beyond the first edge", {3, 1, 5}, {0, 0, -1}, false, 0},
                      {"on the far edge u = 1", {2, 1, 5}, {0, 0, -1}, true, 5.0f},
                      {"on the far corner", {2, 3, 5}, {0, 0, -1}, true, 5.0f},
                      {"on the near corner", {0, 0, 5}, {0, 0, -1}, true, 5.0f},
                      {"just below w = 0", {1, -0.01f, 5}, {0, 0, -1}, false, 0},
                      {"beyond the second edge", {1, 3.01f, 5}, {0, 0, -1}, false, 0},
                      {"plane behind: negative t reported", {1, 1, -5}, {0, 0, -1}, true, -5.0f},
                      {"from the other side", {1, 1, -5}, {0, 0, 1}, true, 5.0f},
                      {"parallel to the plane", {1, 1, 5}, {1, 0, 0.0005f}, false, 0},
                      {"no direction", {1, 1, 5}, {0, 0, 0}, false, 0},
                  });
}

TEST(FlatIntersect, ParallelogramWithSkewedEdgesUsesProjections) {
  // Edges (1, 0, 0) and (1, 1, 0): the point (1.9, 0.5) is in the spanned
  // parallelogram but projects past the first edge (u = 1.9).
  object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {1, 1, 0});
  prepared(p);
  expect_cases(p, {
                      {"projection past the edge", {1.9f, 0.5f, 5}, {0, 0, -1}, false, 0},
                      {"projections within", {0.5f, 0.2f, 5}, {0, 0, -1}, true, 5.0f},
                  });
}

TEST(FlatIntersect, Triangle) {
  object_node t = flat(TRIANGLE, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  prepared(t);
  // From edges (1, 0, 0) and (0, 1, 0), u and w equal x and y. A hit needs u >= 0, w >= 0 and u +
  // w <= 1, with the hypotenuse itself accepted.
  expect_cases(t, {
                      {"on the hypotenuse u + w = 1", {0.5f, 0.5f, 1}, {0, 0, -1}, true, 1.0f},
                      {"past the hypotenuse", {0.6f, 0.5f, 1}, {0, 0, -1}, false, 0},
                      {"inside", {0.2f, 0.2f, 1}, {0, 0, -1}, true, 1.0f},
                      {"negative u", {-0.1f, 0.2f, 1}, {0, 0, -1}, false, 0},
                      {"negative w", {0.2f, -0.1f, 1}, {0, 0, -1}, false, 0},
                      {"on the corner", {0, 0, 1}, {0, 0, -1}, true, 1.0f},
                  });
}

TEST(FlatIntersect, RingRadiiAreInclusive) {
  object_node r = ring({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.0f, 2.0f);
  prepared(r);
  // The in-plane distance from the centre must lie in [1, 2], both radii accepted: 1 and 2 hit,
  // 0.5 and 2.5 miss.
  expect_cases(r, {
                      {"inner radius", {1, 0, 3}, {0, 0, -1}, true, 3.0f},
                      {"between", {0, 1.5f, 3}, {0, 0, -1}, true, 3.0f},
                      {"outer radius", {-2, 0, 3}, {0, 0, -1}, true, 3.0f},
                      {"in the hole", {0.5f, 0, 3}, {0, 0, -1}, false, 0},
                      {"outside", {0, 2.5f, 3}, {0, 0, -1}, false, 0},
                      {"parallel", {1.5f, 0, 3}, {1, 0, 0}, false, 0},
                  });
}

TEST(FlatIntersect, DegenerateEdgesAreNeverHit) {
  // A second edge that is parallel to the first, or zero, spans no area. No direction hits, not
  // even one along the edge through a point on it.
  for (const vector v2 : {vector{2, 0, 0}, vector{0, 0, 0}}) {
    object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, v2);
    prepared(p);
    for (const vector d : {vector{0, 0, 1}, vector{1, 0, 0}, vector{0, 1, 0}}) {
      const object_node line = ray({0.5f, 0, -1}, d);
      float dist = 0;
      EXPECT_EQ(parallelogram_intersect(line, p, dist), 0);
    }
  }
}

TEST(BboxIntersect, SlabTest) {
  const object_node b = bbox({-1, -1, -1}, {1, 1, 1});
  // bbox_intersect reports 10 for every hit, whether the ray comes from outside, from inside or
  // with no direction, so the value is not an entry distance. A ray lying on a face plane and
  // parallel to it misses. An origin on the face z = 1 pointing outward still hits.
  expect_cases(b,
               {
                   {"through the box", {0, 0, -5}, {0, 0, 1}, true, 10.0f},
                   {"on a face plane parallel to the ray", {0, 1, -5}, {0, 0, 1}, false, 0},
                   {"box behind", {0, 0, 5}, {0, 0, 1}, false, 0},
                   {"from inside along x", {0, 0, 0}, {1, 0, 0}, true, 10.0f},
                   {"from inside backwards", {0, 0, 0}, {0, 0, -1}, true, 10.0f},
                   {"from inside, slanted", {0, 0, 0}, {0.3f, -0.7f, 0.2f}, true, 10.0f},
                   {"from inside, no direction", {0, 0, 0}, {0, 0, 0}, true, 10.0f},
                   {"passes beside", {3, 0, -5}, {0, 0, 1}, false, 0},
                   {"slanted, misses a corner", {0, 0, -5}, {1, 1, 1}, false, 0},
                   {"slanted, through", {-3, 0, -3}, {1, 0, 1}, true, 10.0f},
                   {"origin in the box's plane, pointing away", {0, 0, 1}, {0, 0, 1}, true, 10.0f},
               });
}

TEST(BboxIntersect, DistanceIsWrittenOnAMissToo) {
  const object_node b = bbox({-1, -1, -1}, {1, 1, 1});
  const object_node line = ray({0, 0, 5}, {0, 0, 1});
  float dist = 0;
  // dist becomes 10 on a miss too, so callers must go by the return value, not dist.
  EXPECT_EQ(bbox_intersect(line, b, dist), 0);
  EXPECT_EQ(dist, 10.0f);
}

object_node bounded_cylinder() {
  // The limits keep only y in [-1, 1] of a surface that otherwise runs on along y.
  object_node q = quadric({0, 0, 0}, 1, 0, 1, 1);
  q.lower.y = -1.0f;
  q.upper.y = 1.0f;
  return prepared(q);
}

TEST(QuadraticIntersect, CylinderCutOffByItsLimits) {
  // Nearer point cut off: from (0, 3, -5) along (0, -0.4, 1), the wall is met at t = 4 with y =
  // 1.4, beyond the limit, and at t = 6 with y = 0.6, inside it. So 6 is reported. In the case
  // above it, y = 0.5t is 2 and 3 at those t, and both are cut.
  expect_cases(bounded_cylinder(),
               {
                   {"both points within the limits", {0, 0, -5}, {0, 0.1f, 1}, true, 4.0f},
                   {"both points above the limits", {0, 0, -5}, {0, 0.5f, 1}, false, 0},
                   {"nearer point cut off", {0, 3, -5}, {0, -0.4f, 1}, true, 6.0f},
                   {"along the axis inside", {0.5f, -5, 0}, {0, 1, 0}, false, 0},
                   {"along the axis outside", {3, -5, 0}, {0, 1, 0}, false, 0},
                   {"no direction", {0, 0, -5}, {0, 0, 0}, false, 0},
               });
}

TEST(QuadraticIntersect, TouchingRayGoesOn) {
  // The same surface as the unit sphere; the sphere routine misses this ray.
  object_node q = quadric({0, 0, 0}, 1, 1, 1, 1);
  prepared(q);
  // The tangent point at t = 5 counts as a hit here.
  expect_cases(q, {
                      {"touching", {1, 0, -5}, {0, 0, 1}, true, 5.0f},
                      {"through", {0, 0, -5}, {0, 0, 1}, true, 4.0f},
                      {"from inside", {0, 0, 0}, {0, 0, 1}, true, 1.0f},
                      {"behind", {0, 0, 5}, {0, 0, 1}, false, 0},
                  });
}

TEST(QuadraticIntersect, HyperboloidWithNegativeK2ReportsTheNearerRoot) {
  object_node q = quadric({0, 0, 0}, 1, -1, 1, 1);
  prepared(q);
  const object_node line = ray({2, -5, 0}, {0, 1, 0});
  float dist = 0;
  ASSERT_EQ(quadratic_intersect(line, q, dist), 1);
  // k0 = -22, k1 = 10, k2 = -1, disc = 12: t = (-10 + sqrt 12) / -2.
  const float s = static_cast<float>(std::sqrt(12.0));
  // The expected value repeats the formula's float steps, so equality is exact. The 3.268 check
  // confirms the nearer root; the other is (-10 - sqrt 12) / -2 ≈ 6.73.
  EXPECT_EQ(dist, static_cast<float>((-10.0 + s) / -2.0));
  EXPECT_NEAR(dist, 3.268, 0.0005);
}

TEST(QuadraticIntersect, AsymptoticDirectionHasOneRoot) {
  object_node q = quadric({0, 0, 0}, 1, -1, 1, 1);
  prepared(q);
  // Along (1, 1, 0) the squared terms cancel (k2 = 0): x^2 - y^2 = 1 becomes
  // linear, with k0 = -10 and k1 = 6 from (0, -3, 0).
  const object_node meets = ray({0, -3, 0}, {1, 1, 0});
  float dist = 0;
  ASSERT_EQ(quadratic_intersect(meets, q, dist), 1);
  // k0 + k1 t = 0 gives t = 10 / 6 ≈ 1.667.
  EXPECT_EQ(dist, static_cast<float>(10.0 / 6.0));
  // Along the asymptote itself (k1 = 0 too) there is no root.
  const object_node along = ray({0, 0, 0}, {1, 1, 0});
  EXPECT_EQ(quadratic_intersect(along, q, dist), 0);
  // The single root behind the origin is no hit.
  const object_node behind = ray({0, -3, 0}, {-1, -1, 0});
  EXPECT_EQ(quadratic_intersect(behind, q, dist), 0);
}

TEST(QuadraticIntersect, LimitsAreRelativeToTheCentre) {
  object_node q = quadric({0, 5, 0}, 1, 0, 1, 1);
  q.lower.y = -1.0f;
  q.upper.y = 1.0f;
  prepared(q);
  // The limits apply to y minus the centre's y. With the centre at y = 5 they keep y in [4, 6], so
  // 5.5 hits and 0.5 misses.
  expect_cases(q, {
                      {"within the moved limits", {0, 5.5f, -5}, {0, 0, 1}, true, 4.0f},
                      {"where the unmoved limits were", {0, 0.5f, -5}, {0, 0, 1}, false, 0},
                  });
}

// A DIR other than (0, 1, 0) lays the quadric's own y axis along it.
struct turned_case {
  std::string what;
  vector dir;     // as given in the scene
  vector origin;  // ray origin
  vector direction;
  bool hit;
  // Compared within 2e-6, since turning the frame rounds.
  double dist;
};

TEST(QuadraticIntersect, DirTurnsTheAxis) {
  // DIR's sign and length do not matter: (-3, 0, 0) acts as (1, 0, 0). With the axis along x the
  // wall is y^2 + z^2 = 1, and a ray along z at y = 0.5 enters at z = -sqrt(0.75). For axis (1, 2,
  // 3), a point (x, 0, 0) lies sqrt(13/14) |x| from the axis, so the wall is at x = sqrt(14/13).
  const std::vector<turned_case> cases = {
      {"x axis, ray along y", {1, 0, 0}, {3, -5, 0}, {0, 1, 0}, true, 4.0},
      {"x axis, ray along z", {1, 0, 0}, {-2, 0.5f, -5}, {0, 0, 1}, true, 5.0 - std::sqrt(0.75)},
      {"x axis, ray along x misses", {1, 0, 0}, {-5, 0.5f, 0}, {1, 0, 0}, false, 0},
      {"negative x axis, ray along y", {-3, 0, 0}, {3, -5, 0}, {0, 1, 0}, true, 4.0},
      {"negative x axis, ray along x misses", {-3, 0, 0}, {-5, 0.5f, 0}, {1, 0, 0}, false, 0},
      {"z axis, ray along x", {0, 0, 2}, {-5, 0, 1}, {1, 0, 0}, true, 4.0},
      {"z axis, ray along z misses", {0, 0, 2}, {0.5f, 0, -5}, {0, 0, 1}, false, 0},
      {"negative z axis, ray along y", {0, 0, -1}, {0, -5, 1}, {0, 1, 0}, true, 4.0},
      {"negative y axis, ray along x", {0, -1, 0}, {-5, 3, 0}, {1, 0, 0}, true, 4.0},
      {"negative y axis, ray along y misses", {0, -1, 0}, {0.5f, -5, 0}, {0, 1, 0}, false, 0},
      {"diagonal axis, ray across it", {1, 1, 0}, {0, 0, -5}, {0, 0, 1}, true, 4.0},
      {"diagonal axis, ray along it misses", {1, 1, 0}, {-5, -4.5f, 0}, {1, 1, 0}, false, 0},
      {"diagonal axis, ray along the old axis",
       {1, 1, 0},
       {0, -5, 0},
       {0, 1, 0},
       true,
       5.0 - std::sqrt(2.0)},
      {"slanted axis, ray across it",
       {1, 2, 3},
       {5, 0, 0},
       {-1, 0, 0},
       true,
       5.0 - std::sqrt(14.0 / 13.0)},
  };
  for (const turned_case& c : cases) {
    SCOPED_TRACE(c.what);
    object_node q = quadric({0, 0, 0}, 1, 0, 1, 1);
    q.vect1 = c.dir;
    prepared(q);
    const object_node line = ray(c.origin, c.direction);
    float dist = 0;
    const int16_t hit = quadratic_intersect(line, q, dist);
    EXPECT_EQ(hit != 0, c.hit);
    if (c.hit && hit != 0) {
      EXPECT_NEAR(dist, c.dist, 2e-6);
    }
  }
}

TEST(QuadraticIntersect, TurnedUnitQuadricStaysAUnitSphere) {
  // A turn moves no length: a sphere written as a quadric is the same
  // sphere whatever its DIR, and its limits turn with it.
  for (const vector dir : {vector{1, 0, 0}, vector{0, 0, 1}, vector{-1, 2, 0.5f},
                           vector{0.3f, -0.2f, -0.9f}, vector{0, -1, 0}}) {
    object_node q = quadric({1, 2, 3}, 1, 1, 1, 1);
    q.vect1 = dir;
    prepared(q);
    for (const vector d : {vector{0, 0, 1}, vector{1, 0, 0}, vector{0, 1, 0}}) {
      // Each ray starts 5 units from the centre (1, 2, 3) along -d, so the unit sphere is met at t
      // = 4 whatever the turn.
      const object_node line = ray({1.0f - 5 * d.x, 2.0f - 5 * d.y, 3.0f - 5 * d.z}, d);
      float dist = 0;
      ASSERT_EQ(quadratic_intersect(line, q, dist), 1);
      EXPECT_NEAR(dist, 4.0, 2e-6);
    }
  }
}

TEST(QuadraticIntersect, TurnedLimitsCutAlongTheAxis) {
  // The limits lie in the quadric's own frame: with DIR (1, 0, 0) the y
  // limits bound the cylinder along world x.
  object_node q = quadric({0, 0, 0}, 1, 0, 1, 1);
  q.vect1 = {1, 0, 0};
  q.lower.y = -1.0f;
  q.upper.y = 1.0f;
  prepared(q);
  float dist = 0;
  const object_node within = ray({0.5f, -5, 0}, {0, 1, 0});
  EXPECT_EQ(quadratic_intersect(within, q, dist), 1);
  // The ray at x = 2 crosses the wall only outside the limits, which now run along world x.
  const object_node beyond = ray({2, -5, 0}, {0, 1, 0});
  EXPECT_EQ(quadratic_intersect(beyond, q, dist), 0);
}

TEST(Intersect, WrongRayOrNodeTypeIsAnInternalFault) {
  object_node s = sphere({0, 0, 0}, 1);
  object_node p = flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  object_node t = flat(TRIANGLE, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  object_node r = ring({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 1);
  object_node q = quadric({0, 0, 0}, 1, 1, 1, 1);
  object_node b = bbox({-1, -1, -1}, {1, 1, 1});
  const object_node line = ray({0, 0, -5}, {0, 0, 1});
  const object_node not_a_ray = sphere({0, 0, -5}, 1);
  struct fault {
    // Each routine is paired with a node of another type and the two fatal codes it must raise:
    // the first for a non-ray, the second for a wrong node.
    int16_t (*routine)(const object_node&, const object_node&, float&);
    const object_node* own;
    const object_node* other;
    int bad_ray;
    int bad_node;
  };
  const std::vector<fault> faults = {
      {bbox_intersect, &b, &s, 301, 302},          {ring_intersect, &r, &p, 303, 304},
      {parallelogram_intersect, &p, &t, 305, 306}, {triangle_intersect, &t, &p, 307, 308},
      {sphere_intersect, &s, &q, 309, 310},        {quadratic_intersect, &q, &s, 311, 312},
  };
  for (const fault& f : faults) {
    float dist = 0;
    // fatal_code gives the code each call stops with. Here only the ray is bad, and next only the
    // node.
    EXPECT_EQ(fatal_code([&] { f.routine(not_a_ray, *f.own, dist); }), f.bad_ray);
    EXPECT_EQ(fatal_code([&] { f.routine(line, *f.other, dist); }), f.bad_node);
    // A bad ray is reported before a bad node.
    EXPECT_EQ(fatal_code([&] { f.routine(not_a_ray, *f.other, dist); }), f.bad_ray);
  }
}

}  // namespace
