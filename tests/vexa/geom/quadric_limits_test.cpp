// The quadric routine gives up early on a ray that starts outside a slab of
// its limits and does not head towards it. These tests hold it to a step by
// step rendering of the test without that shortcut, on rays that leave the
// limits, run along them, start on their faces or reach them only behind
// the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/vexa/geom/shapes.h"
#include "tests/vexa/support/dice.h"

using namespace shapes;

namespace {

float to_float(double v) { return static_cast<float>(v); }

// Every root is worked out and checked against the limits.
int16_t full_test(const object_node& line, const object_node& node, float& dist) {
  const vector o{to_float(static_cast<double>(line.loc.x) - node.loc.x),
                 to_float(static_cast<double>(line.loc.y) - node.loc.y),
                 to_float(static_cast<double>(line.loc.z) - node.loc.z)};
  const vector d = line.vect1;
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
