// The quadric routine takes shortcuts: a ray that starts outside a slab of
// its limits and does not head towards it is turned away at once, and a
// DIR along a world axis turns the ray by moving components instead of
// multiplying by sines and cosines. These tests hold it to a step by step
// rendering of the test without either shortcut, on rays that leave the
// limits, run along them, start on their faces or inside, graze or touch
// the surface, run along the axis, start far away, or carry infinite or
// NaN components, against upright, turned and degenerate quadrics.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/vexa/geom/shapes.h"
#include "tests/vexa/support/dice.h"

using namespace shapes;

namespace {

float to_float(double v) { return static_cast<float>(v); }

// The turn into the quadric's frame, with every product made.
vector turned(const object_node& node, const vector& s) {
  const double sin1 = node.turn_sin1, cos1 = node.turn_cos1;
  const double sin2 = node.turn_sin2, cos2 = node.turn_cos2;
  const double sx = s.x, sy = s.y, sz = s.z;
  const float a = to_float(sx * cos1 + sz * sin1);
  const float b = to_float(sz * cos1 - sx * sin1);
  return {to_float(a * sin2 - sy * cos2), to_float(a * cos2 + sy * sin2), b};
}

// Every root is worked out and checked against the limits.
int16_t full_test(const object_node& line, const object_node& node, float& dist) {
  vector o{to_float(static_cast<double>(line.loc.x) - node.loc.x),
           to_float(static_cast<double>(line.loc.y) - node.loc.y),
           to_float(static_cast<double>(line.loc.z) - node.loc.z)};
  vector d = line.vect1;
  if ((quadric_flags(node) & QUADRIC_TURNED) != 0) {
    d = turned(node, d);
    o = turned(node, o);
  }
  const double a = node.vect2.x, b = node.vect2.y, c = node.vect2.z;
  const float k0 =
      to_float(a * (static_cast<double>(o.x) * o.x) - node.scalar +
               b * (static_cast<double>(o.y) * o.y) + c * (static_cast<double>(o.z) * o.z));
  const float k1 = to_float(((a * o.x) * d.x + (b * o.y) * d.y + (c * o.z) * d.z) * 2.0);
  const float k2 =
      to_float(a * (static_cast<double>(d.x) * d.x) + b * (static_cast<double>(d.y) * d.y) +
               c * (static_cast<double>(d.z) * d.z));
  float t1, t2;
  if (k2 == 0.0f) {
    if (k1 == 0.0f) return 0;
    t1 = t2 = to_float(-static_cast<double>(k0) / k1);
  } else {
    const float disc =
        to_float(static_cast<double>(k1) * k1 - (static_cast<double>(k2) * 4.0) * k0);
    if (disc < 0.0f) return 0;
    const float s = to_float(std::sqrt(static_cast<double>(disc)));
    const double twice = static_cast<double>(k2) + k2;
    t1 = to_float((-static_cast<double>(k1) + s) / twice);
    t2 = to_float((-static_cast<double>(k1) - s) / twice);
  }
  auto inside = [&](float t) {
    const double ft = t;
    const vector p{to_float(o.x + d.x * ft), to_float(o.y + d.y * ft), to_float(o.z + d.z * ft)};
    return node.lower.x <= p.x && p.x <= node.upper.x && node.lower.y <= p.y &&
           p.y <= node.upper.y && node.lower.z <= p.z && p.z <= node.upper.z;
  };
  dist = t1;
  if (!inside(t1)) dist = -1.0f;
  if (!inside(t2)) t2 = -1.0f;
  if (!(dist > 0.001) && !(t2 > 0.001)) return 0;
  if (!(dist > 0.001)) dist = t2;
  if (dist > t2 && t2 > 0.001) dist = t2;
  return dist > 0.001 ? 1 : 0;
}

// A component that now and then leaves the origin's slab coordinate alone.
float component(dice& rng) {
  switch (rng.next() % 6) {
    case 0:
      return 0.0f;
    case 1:
      return -0.0f;
    case 2:
      return rng.uniform_float(-1e-6, 1e-6);
    default:
      return rng.uniform_float(-2.0, 2.0);
  }
}

TEST(QuadricLimits, SameVerdictAndDistanceAsTheFullTest) {
  dice rng(3, 7u);
  int hits = 0;
  int cases = 0;
  for (int i = 0; i < 200000; ++i) {
    object_node q =
        quadric({rng.uniform_float(-3, 3), rng.uniform_float(-3, 3), rng.uniform_float(-3, 3)},
                rng.uniform_float(-1, 2), rng.uniform_float(-1, 2), rng.uniform_float(-1, 2),
                rng.uniform_float(-0.5, 2));
    const float lim = rng.uniform_float(0.1, 3.0);
    q.lower = {-lim, rng.uniform_float(-3, 0), -lim * 0.7f};
    q.upper = {lim * 0.9f, rng.uniform_float(0, 3), lim};
    prepared(q);
    vector origin{rng.uniform_float(-8, 8), rng.uniform_float(-8, 8), rng.uniform_float(-8, 8)};
    // Origins on a face of the limits, and on the quadric's centre plane.
    if (rng.next() % 4 == 0) origin.y = q.loc.y + q.upper.y;
    if (rng.next() % 8 == 0) origin.x = q.loc.x + q.lower.x;
    const object_node line = ray(origin, {component(rng), component(rng), component(rng)});
    float expected = 0.0f;
    float got = 0.0f;
    const int16_t want = full_test(line, q, expected);
    const int16_t have = quadratic_intersect(line, q, got);
    ++cases;
    ASSERT_EQ(have, want) << i;
    if (want != 0) {
      ++hits;
      ASSERT_EQ(got, expected) << i;
    }
  }
  // Both outcomes occur often enough to mean something.
  EXPECT_GT(hits, cases / 200);
  EXPECT_LT(hits, cases / 2);
}

}  // namespace

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// A ray component: mostly ordinary, now and then zero of either sign, tiny,
// huge, infinite or NaN.
float awkward(dice& rng, double span) {
  switch (rng.pick(40)) {
    case 0:
      return 0.0f;
    case 1:
      return -0.0f;
    case 2:
      return rng.uniform_float(-1e-6, 1e-6);
    case 3:
      return rng.uniform_float(-1e30, 1e30);
    case 4:
      return rng.chance(0.5) ? INF : -INF;
    case 5:
      return NOT_A_NUMBER;
    default:
      return rng.uniform_float(-span, span);
  }
}

vector awkward_vector(dice& rng, double span) {
  return {awkward(rng, span), awkward(rng, span), awkward(rng, span)};
}

vector plus(const vector& a, const vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vector times(const vector& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
vector cross(const vector& a, const vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
vector unit(vector v) {
  vec_normalize(v);
  return v;
}

// The quadric's shape and axis, as a scene gives them.
struct quadric_case {
  std::string what;
  float a, b, c, d;
  vector dir = {0, 1, 0};
};

// A ray that means something for the quadric: through its centre, along
// its axis (on the surface of a unit cylinder, or inside it), touching a
// unit sphere or cylinder, from inside, from far away, or anything at all.
object_node probing_ray(dice& rng, const object_node& q, const vector& axis) {
  const vector centre = q.loc;
  vector side = unit(cross(
      axis, unit({rng.uniform_float(-1, 1), rng.uniform_float(-1, 1), rng.uniform_float(-1, 1)})));
  if (side.x == 0.0f && side.y == 0.0f && side.z == 0.0f) side = {1, 0, 0};
  const vector around = unit(cross(axis, side));
  const float along = rng.uniform_float(-4, 4);
  const float speed = rng.chance(0.2) ? rng.uniform_float(-1e-3, 1e-3) : rng.uniform_float(-3, 3);
  switch (rng.pick(8)) {
    case 0:  // along the axis, on a unit cylinder's surface or inside it
      return ray(plus(plus(centre, times(axis, along)), times(side, rng.chance(0.5) ? 1.0f : 0.5f)),
                 times(axis, speed));
    case 1:  // touching a unit cylinder or sphere sideways
      return ray(plus(plus(centre, side), times(around, -along)), times(around, speed));
    case 2:  // through the centre
      return ray(plus(centre, awkward_vector(rng, 8)),
                 times(plus(centre, times(awkward_vector(rng, 8), -1.0f)), 1.0f));
    case 3:  // from inside
      return ray(plus(centre, awkward_vector(rng, 0.5)), awkward_vector(rng, 2));
    case 4: {  // from far away, towards the quadric
      const vector away = times(unit(awkward_vector(rng, 1)), rng.uniform_float(1e3, 1e7));
      return ray(plus(centre, away), times(away, -rng.uniform_float(1e-7, 1.0)));
    }
    default:
      return ray(plus(centre, awkward_vector(rng, 8)), awkward_vector(rng, 2));
  }
}

// Limits: the parser's default, a random box, one flattened to a plane, one
// with a lower limit above its upper, or none at all.
void set_limits(dice& rng, object_node& q) {
  switch (rng.pick(6)) {
    case 0:
      break;  // -10 to 10
    case 5:
      q.lower = {-INF, -INF, -INF};
      q.upper = {INF, INF, INF};
      break;
    case 1:
      q.lower = {rng.uniform_float(-2, 0), rng.uniform_float(-2, 0), rng.uniform_float(-2, 0)};
      q.upper = q.lower;
      q.upper.y = rng.uniform_float(-1, 2);
      break;
    case 2:
      q.lower = {rng.uniform_float(-2, 0.5), rng.uniform_float(-2, 0.5),
                 rng.uniform_float(-2, 0.5)};
      q.upper = {rng.uniform_float(-0.5, 2), rng.uniform_float(-0.5, 2),
                 rng.uniform_float(-0.5, 2)};
      break;
    default:
      q.lower = {rng.uniform_float(-2, 0), rng.uniform_float(-2, 0), rng.uniform_float(-2, 0)};
      q.upper = {rng.uniform_float(0, 2), rng.uniform_float(0, 2), rng.uniform_float(0, 2)};
      break;
  }
}

// The routine against the full test on one quadric and many rays; returns
// the number of hits.
int sweep(dice& rng, const quadric_case& c, int rays) {
  int hits = 0;
  for (int i = 0; i < rays; ++i) {
    const vector centre =
        rng.chance(0.1)
            ? vector{rng.uniform_float(-1e6, 1e6), 0.0f, 0.0f}
            : vector{rng.uniform_float(-3, 3), rng.uniform_float(-3, 3), rng.uniform_float(-3, 3)};
    object_node q = quadric(centre, c.a, c.b, c.c, c.d);
    q.vect1 = c.dir;
    set_limits(rng, q);
    prepared(q);
    const object_node line = probing_ray(rng, q, q.vect1);
    float expected = -7.0f;
    float got = -7.0f;
    const int16_t want = full_test(line, q, expected);
    const int16_t have = quadratic_intersect(line, q, got);
    EXPECT_EQ(have, want) << c.what << ", ray " << i;
    if (want != 0 && have != 0) {
      ++hits;
      EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(expected))
          << c.what << ", ray " << i << ": " << got << " against " << expected;
    }
    if (::testing::Test::HasFailure()) return hits;
  }
  return hits;
}

TEST(QuadricLimits, EveryAxisAndShapeAgreesWithTheFullTest) {
  const std::vector<vector> axes = {
      {0, 1, 0},  {1, 0, 0},  {-1, 0, 0},         {0, 0, 1},       {0, 0, -1},
      {0, -1, 0}, {0, 0, -7}, {1.0e-30f, 1, 0},   {0, 1, -1e-30f}, {1, 1.0e-7f, 0},
      {3, 0, 4},  {-1, 1, 1}, {0.0f, -1, 1e-20f}, {1, -1e-30f, 0},
  };
  const std::vector<quadric_case> shapes = {
      {"sphere", 1, 1, 1, 1},
      {"cylinder", 1, 0, 1, 1},
      {"cone", 4, -1, 4, 0},
      {"hyperboloid", 1, -1, 1, 0.5f},
      {"flat ellipsoid", 0.4444f, 1, 0.4444f, 1},
      {"planes", 1, 0, 0, 1},
      {"nothing", 0, 0, 0, 0},
      {"empty", 0, 0, 0, 1},
      {"inside out", -1, -1, -1, 1},
  };
  dice rng(11, 5u);
  for (const vector& axis : axes) {
    int hits = 0;
    for (quadric_case shape : shapes) {
      shape.dir = axis;
      shape.what += " along (" + std::to_string(axis.x) + ", " + std::to_string(axis.y) + ", " +
                    std::to_string(axis.z) + ")";
      hits += sweep(rng, shape, 4000);
      if (HasFailure()) return;
    }
    // Enough hits on every axis for the distances to be compared too.
    EXPECT_GT(hits, 1000) << axis.x << " " << axis.y << " " << axis.z;
  }
}

TEST(QuadricLimits, RandomAxesAndShapesAgreeWithTheFullTest) {
  dice rng(17, 3u);
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    const quadric_case shape{
        "random " + std::to_string(i),
        rng.uniform_float(-1, 2),
        rng.uniform_float(-1, 2),
        rng.uniform_float(-1, 2),
        rng.uniform_float(-0.5, 2),
        {rng.uniform_float(-1, 1), rng.uniform_float(-1, 1), rng.uniform_float(-1, 1)}};
    hits += sweep(rng, shape, 50);
    if (HasFailure()) return;
  }
  EXPECT_GT(hits, 5000);
}

}  // namespace
