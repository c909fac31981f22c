// The bound of each shape family holds every point its intersect routine
// accepts, including those of skewed flats and turned quadrics that reach
// outside the extent box.
#include "geom/hit_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "geom/object_ops.h"
#include "tests/vexa/geom/shapes.h"
#include "tests/vexa/support/dice.h"

using namespace shapes;

namespace {

// Runs the family's prepare step on a copy and returns it, so each case carries whatever prepare
// fills in before bound_of_hits or intersect reads the node; the caller's node is taken by value
// and left untouched.
object_node prepared(object_node n) {
  object_ops[n.type].prepare(n);
  return n;
}

// The pad the search adds for a ray from origin, as its box test does.
double ray_pad(const hit_bound& b, const double origin[3]) {
  // far is the largest distance from the origin to either face of the bound on any axis, and reach
  // is the origin's largest coordinate. The linear pad scales with their sum: an origin at x = 100
  // with a bound from 105 to 110, if those are the largest terms, gets LINEAR_PAD * 110.
  double far = 0.0;
  double reach = 0.0;
  for (int k = 0; k < 3; ++k) {
    far = std::max({far, std::fabs(b.lower[k] - origin[k]), std::fabs(b.upper[k] - origin[k])});
    reach = std::max(reach, std::fabs(origin[k]));
  }
  double pad = LINEAR_PAD * (far + reach);
  // A sphere_radius of zero or more marks a sphere's bound, and only then is the root pad for that
  // distance and radius added. A negative radius leaves the linear pad alone.
  if (b.sphere_radius >= 0.0) pad += sphere_root_pad(far, b.sphere_radius);
  return pad;
}

// The pad widens every side of the box. The negated comparison makes a NaN coordinate or bound
// fail the check rather than pass it.
bool holds(const hit_bound& b, const double p[3], double pad) {
  for (int k = 0; k < 3; ++k)
    if (!(p[k] >= b.lower[k] - pad && p[k] <= b.upper[k] + pad)) return false;
  return true;
}

// The group box test reports only whether the ray meets the box: check that
// the ray meets the padded bound at or after its origin, leaving unbounded an
// axis the ray runs (nearly) parallel to inside the slab, as that test does.
bool meets(const hit_bound& b, const vector& o, const vector& dir, double pad) {
  const double org[3] = {o.x, o.y, o.z};
  const double d[3] = {dir.x, dir.y, dir.z};
  // t_near starts at 0 so only the part of the ray at or after its origin counts. The ray meets
  // the bound when the latest slab entry is no later than the earliest exit.
  double t_near = 0.0, t_far = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 3; ++k) {
    const double lo = b.lower[k] - pad - org[k], hi = b.upper[k] + pad - org[k];
    // An axis with |d| under 0.001 whose padded slab holds the origin is skipped. A near-parallel
    // or zero component outside its slab still divides: lo / 0 and hi / 0 both give the same
    // infinity, and that empties the range.
    if (std::fabs(d[k]) < 0.001 && lo <= 0.0 && hi >= 0.0) continue;
    double t0 = lo / d[k], t1 = hi / d[k];
    if (t0 > t1) std::swap(t0, t1);
    t_near = std::max(t_near, t0);
    t_far = std::min(t_far, t1);
  }
  return t_near <= t_far;
}

// One shape under test. target_size widens the region around the bound where the rays' targets are
// drawn.
struct family_case {
  std::string name;
  object_node node;
  double target_size;  // rays aim at points this far around loc
  bool any_distance;   // flats report hits behind the origin too
};

// Shoots rays at points around the object, many of them grazing, and checks
// every accepted hit against the bound.
void expect_hits_bounded(const family_case& c, uint32_t seed) {
  const object_node& node = c.node;
  // Every family in family_cases must get a finite bound. The never and anywhere verdicts are
  // checked in DegenerateShapes.
  const hit_bound b = bound_of_hits(node);
  ASSERT_EQ(b.reach, hit_reach::bounded) << c.name;
  // A fixed seed per family makes each run shoot the same rays.
  dice d(seed, 1u, 747796405u);
  int accepted = 0;
  for (int i = 0; i < 40000; ++i) {
    // Every fourth ray starts up to 60 units out on each axis and the rest within 8. Near and far
    // origins both exercise the distance-scaled pad.
    const double spread = i % 4 == 0 ? 60.0 : 8.0;
    const vector o{static_cast<float>(node.loc.x + d.uniform(-spread, spread)),
                   static_cast<float>(node.loc.y + d.uniform(-spread, spread)),
                   static_cast<float>(node.loc.z + d.uniform(-spread, spread))};
    // Targets crowd at the edge of the region the bound claims, where
    // rounding decides.
    double target[3];
    // On each axis, half the targets sit within a ten-thousandth of the span of one face. The
    // added 1e-3 spreads them even on a zero-width axis. The other half fall anywhere in the bound
    // widened by a tenth of target_size.
    for (int k = 0; k < 3; ++k) {
      const double lo = b.lower[k], hi = b.upper[k];
      const double edge = d.uniform(0.0, 1.0) < 0.5 ? lo : hi;
      target[k] = d.uniform(0.0, 1.0) < 0.5
                      ? edge + d.uniform(-1e-4, 1e-4) * (hi - lo + 1e-3)
                      : d.uniform(lo - 0.1 * c.target_size, hi + 0.1 * c.target_size);
    }
    // Scaling the direction by 0.1 to 3 keeps the same line but changes the t the routine reports,
    // so hits are checked across varied t.
    const double scale = d.uniform(0.1, 3.0);
    const vector dir{static_cast<float>((target[0] - o.x) * scale),
                     static_cast<float>((target[1] - o.y) * scale),
                     static_cast<float>((target[2] - o.z) * scale)};
    const object_node r = ray(o, dir);
    float t = 0.0f;
    if (object_ops[node.type].intersect(r, node, t) == 0) continue;
    // For non-flat shapes, a t at or below 0.001, or a NaN t, is skipped. Flats keep hits at any
    // t, including those behind the origin.
    if (!c.any_distance && !(t > 0.001)) continue;
    ++accepted;
    const double origin[3] = {o.x, o.y, o.z};
    // The box routine's dist is not where the ray enters the box. The intersect tests show it as
    // 10 on hits and misses alike. For the group box, only whether the ray meets the padded bound
    // is checked.
    if (node.type == BBOX) {
      ASSERT_TRUE(meets(b, o, dir, ray_pad(b, origin))) << c.name;
      continue;
    }
    // The hit point is rebuilt in doubles from the float origin, direction and t. That keeps this
    // step's own rounding far below the pad.
    const double p[3] = {o.x + static_cast<double>(dir.x) * t, o.y + static_cast<double>(dir.y) * t,
                         o.z + static_cast<double>(dir.z) * t};
    ASSERT_TRUE(holds(b, p, ray_pad(b, origin)))
        << c.name << ": hit at (" << p[0] << ", " << p[1] << ", " << p[2] << ") outside the bound";
  }
  // A case must gather more than 1000 accepted hits from 40000 rays, so one whose rays all miss
  // cannot pass vacuously.
  EXPECT_GT(accepted, 1000) << c.name << ": too few hits to say anything";
}

// A ring at a fixed centre whose two axes, here neither perpendicular nor equal in length, go to
// flat. vect3 is then overwritten with the inner and outer radii.
object_node skewed_ring(vector a1, vector a2, float inner, float outer) {
  object_node n = flat(RING, {0.5f, -1.0f, 2.0f}, a1, a2);
  n.vect3 = {inner, outer, 0.0f};  // axes left as given: a scaled instance copy
  return n;
}

// The quadric sits at (1, 2, 3), and vect1 sets its axis. The limits are uneven on every axis, so
// turning the quadric carries them away from the centre.
object_node turned_quadric(vector dir) {
  object_node n = quadric({1.0f, 2.0f, 3.0f}, 1.0f, -0.5f, 1.0f, 0.3f);
  n.vect1 = dir;
  n.lower = {-1.0f, -0.5f, -2.0f};
  n.upper = {0.7f, 1.5f, 1.0f};
  return n;
}

// Lists every family expected to have a finite bound, including the skewed and turned shapes whose
// hits reach outside their extent. The group box goes in as built, with no prepare step.
std::vector<family_case> family_cases() {
  std::vector<family_case> cases;
  cases.push_back({"sphere", prepared(sphere({1.0f, -2.0f, 3.0f}, 1.5f)), 2.0, false});
  cases.push_back({"tiny sphere", prepared(sphere({1.0f, 2.0f, 3.0f}, 0.001f)), 0.01, false});
  cases.push_back({"far sphere", prepared(sphere({3.0e4f, 2.0e4f, -1.0e4f}, 0.5f)), 1.0, false});
  cases.push_back(
      {"square", prepared(flat(PARALLELOGRAM, {1, 2, 3}, {2, 0, 0}, {0, 3, 0})), 3.0, true});
  cases.push_back({"skewed parallelogram",
                   prepared(flat(PARALLELOGRAM, {1, 2, 3}, {1, 0, 0.2f}, {1, 1, 0})), 3.0, true});
  cases.push_back({"sliver parallelogram",
                   prepared(flat(PARALLELOGRAM, {0, 1, 0}, {1, 1, 0}, {1.3f, 1.3001f, 0.0001f})),
                   3.0, true});
  cases.push_back({"skewed triangle",
                   prepared(flat(TRIANGLE, {-1, 0, 2}, {2, 0.5f, 0}, {1.8f, 1, 0.3f})), 3.0, true});
  cases.push_back({"ring", prepared(ring({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.5f, 1.5f)), 2.0, true});
  cases.push_back({"ring, skewed unequal axes",
                   prepared(skewed_ring({2, 0, 0}, {1, 1, 0.5f}, 0.2f, 1.0f)), 3.0, true});
  cases.push_back({"upright quadric", prepared(turned_quadric({0, 1, 0})), 3.0, false});
  cases.push_back({"turned quadric", prepared(turned_quadric({1, 1, 0.3f})), 3.0, false});
  cases.push_back(
      {"hyperboloid", prepared(quadric({0, 0, 0}, 1.0f, -1.0f, 1.0f, 1.0f)), 12.0, false});
  cases.push_back({"group box", bbox({-1, 0, 2}, {1, 0.5f, 4}), 2.0, false});
  return cases;
}

TEST(HitBoundTest, EveryAcceptedHitLiesInTheBound) {
  uint32_t seed = 1;
  // Seeds run 1, 2, 3 in list order. Inserting a case changes the rays of every case after it.
  for (const family_case& c : family_cases()) expect_hits_bounded(c, seed++);
}

TEST(HitBoundTest, SkewedParallelogramReachesOutsideItsExtent) {
  // u = x, w = (x + y) / 2: y runs from -1 to 2 while the corners span 0 to 1.
  const object_node n = prepared(flat(PARALLELOGRAM, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}));
  const object_node r = ray({0.0f, 1.9f, 5.0f}, {0.0f, 0.0f, -1.0f});
  float t = 0.0f;
  ASSERT_EQ(parallelogram_intersect(r, n, t), 1);  // y = 1.9 is accepted
  vector lo, hi;
  // The extent follows the corners, whose y tops out at 1, so it cannot hold the accepted hit at y
  // = 1.9.
  parallelogram_extent(lo, hi, n);
  EXPECT_FLOAT_EQ(hi.y, 1.0f);
  // The hit bound comes from the projection limits. u = x lies in [0, 1], and y = 2w - x with w in
  // [0, 1] gives y from -1 (w = 0, x = 1) to 2 (w = 1, x = 0).
  const hit_bound b = parallelogram_hit_bound(n);
  EXPECT_NEAR(b.lower[1], -1.0, 1e-4);
  EXPECT_NEAR(b.upper[1], 2.0, 1e-4);
  EXPECT_NEAR(b.lower[0], 0.0, 1e-4);
  EXPECT_NEAR(b.upper[0], 1.0, 1e-4);
}

TEST(HitBoundTest, RingWithSkewedAxesReachesOutsideItsCube) {
  object_node n = ring({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.0f, 1.0f);
  n = prepared(n);
  vector lo, hi;
  ring_extent(lo, hi, n);
  const hit_bound b = ring_hit_bound(n);
  // With the second axis at 45 degrees, the bound must reach more than half a unit above the
  // extent's top in y.
  EXPECT_GT(b.upper[1], hi.y + 0.5);
  // A point beyond the cube that the routine accepts: e1 = 0, e2 = 1.
  const object_node r = ray({-1.0f, 1.0f, 5.0f}, {0.0f, 0.0f, -1.0f});
  float t = 0.0f;
  EXPECT_EQ(ring_intersect(r, n, t), 1);
}

// A case expects never when the shape can accept no ray: parallel or zero edges, parallel axes, or
// crossed limits. It expects anywhere when no finite bound can be given: NaN or infinite values,
// sizes past the limit, an inverted group box, or a lamp.
TEST(HitBoundTest, DegenerateShapes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct degenerate_case {
    const char* name;
    object_node node;
    hit_reach reach;
  };
  // With lower.y above upper.y, no height passes the limits.
  object_node inverted_quadric = quadric({0, 0, 0}, 1, 1, 1, 1);
  inverted_quadric.lower.y = 2.0f;
  inverted_quadric.upper.y = 1.0f;
  object_node nan_quadric = quadric({0, 0, 0}, 1, 1, 1, 1);
  nan_quadric.upper.x = nan;
  object_node huge_sphere = sphere({0, 0, 0}, 1.0e9f);
  // 1e-30 squared lies below the float range.
  object_node zero_edge = flat(PARALLELOGRAM, {0, 0, 0}, {1.0e-30f, 0, 0}, {0, 1, 0});
  const degenerate_case cases[] = {
      {"parallel edges", prepared(flat(PARALLELOGRAM, {0, 0, 0}, {1, 1, 0}, {2, 2, 0})),
       hit_reach::never},
      {"zero edge", prepared(flat(TRIANGLE, {0, 0, 0}, {0, 0, 0}, {0, 1, 0})), hit_reach::never},
      {"edge too short to square", prepared(zero_edge), hit_reach::anywhere},
      {"ring with parallel axes", prepared(ring({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, 0, 1)),
       hit_reach::never},
      {"flat at NaN", prepared(flat(PARALLELOGRAM, {nan, 0, 0}, {1, 0, 0}, {0, 1, 0})),
       hit_reach::anywhere},
      {"flat with an infinite edge",
       prepared(flat(PARALLELOGRAM, {0, 0, 0}, {inf, 0, 0}, {0, 1, 0})), hit_reach::anywhere},
      {"sphere at infinity", prepared(sphere({inf, 0, 0}, 1)), hit_reach::anywhere},
      {"sphere beyond the limit", prepared(huge_sphere), hit_reach::anywhere},
      {"quadric with crossed limits", prepared(inverted_quadric), hit_reach::never},
      {"quadric with NaN limits", prepared(nan_quadric), hit_reach::anywhere},
      {"group of nothing", bbox({3.0e30f, 3.0e30f, 3.0e30f}, {-3.0e30f, -3.0e30f, -3.0e30f}),
       hit_reach::anywhere},
      {"lamp", node_of(LAMP), hit_reach::anywhere},
  };
  for (const degenerate_case& c : cases) EXPECT_EQ(bound_of_hits(c.node).reach, c.reach) << c.name;
}

TEST(HitBoundTest, ZeroNormalNeverHits) {
  // Edges (1, 1, 0) and (2, 2, 0) are parallel, so their cross product, the normal, is zero. Each
  // of 1000 random downward rays must miss, which backs the never verdict.
  const object_node n = prepared(flat(PARALLELOGRAM, {0, 0, 0}, {1, 1, 0}, {2, 2, 0}));
  dice d(7, 1u, 747796405u);
  for (int i = 0; i < 1000; ++i) {
    const object_node r =
        ray({static_cast<float>(d.uniform(-5, 5)), static_cast<float>(d.uniform(-5, 5)), 3.0f},
            {static_cast<float>(d.uniform(-1, 1)), static_cast<float>(d.uniform(-1, 1)), -1.0f});
    float t = 0.0f;
    ASSERT_EQ(parallelogram_intersect(r, n, t), 0);
  }
}

TEST(HitBoundTest, TurnedQuadricIsACubeOfItsCornerRadius) {
  const object_node n = prepared(turned_quadric({1, 1, 0.3f}));
  // The turned bound is a cube of the farthest limit corner's radius, sqrt(1^2 + 1.5^2 + 2^2) ≈
  // 2.69, around (1, 2, 3). Upright, the y limits -0.5 to 1.5 shift by the centre's y of 2, to 1.5
  // and 3.5.
  const hit_bound b = quadratic_hit_bound(n);
  const double radius = std::sqrt(1.0 * 1.0 + 1.5 * 1.5 + 2.0 * 2.0);
  EXPECT_NEAR(b.lower[0], 1.0 - radius, 1e-3);
  EXPECT_NEAR(b.upper[2], 3.0 + radius, 1e-3);
  const object_node upright = prepared(turned_quadric({0, 1, 0}));
  const hit_bound u = quadratic_hit_bound(upright);
  EXPECT_NEAR(u.lower[1], 1.5, 1e-4);
  EXPECT_NEAR(u.upper[1], 3.5, 1e-4);
}

TEST(HitBoundTest, SphereRootPadGrowsWithDistanceAndShrinksWithRadius) {
  // Checks each trend on its own: distance 10 against 100 at radius 1, then radius 0.1 against 1
  // at distance 100. At distance zero the pad is zero.
  EXPECT_LT(sphere_root_pad(10.0, 1.0), sphere_root_pad(100.0, 1.0));
  EXPECT_GT(sphere_root_pad(100.0, 0.1), sphere_root_pad(100.0, 1.0));
  EXPECT_EQ(sphere_root_pad(0.0, 1.0), 0.0);
  // A sphere of radius zero still gets the full pad.
  EXPECT_DOUBLE_EQ(sphere_root_pad(10.0, 0.0), ROOT_PAD * 10.0);
}

}  // namespace
