// The group box test through a prepared ray gives bbox_intersect's verdict on
// every ray: random ones, and those whose rounded entry and exit distances tie
// or nearly tie (through corners and along faces), run parallel or nearly so,
// start far away, or meet tiny, huge, flat and inside-out boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "geom/bbox.h"
#include "tests/vexa/geom/shapes.h"
#include "tests/vexa/support/dice.h"

using namespace shapes;

namespace {

// A power of ten between the exponents, either sign.
float magnitude(dice& rng, double lo_exp, double hi_exp) {
  const float m = static_cast<float>(std::pow(10.0, rng.uniform(lo_exp, hi_exp)));
  return (rng.next() & 1) != 0 ? m : -m;
}

template <typename T>
const T& pick(dice& rng, const std::vector<T>& v) {
  return v[rng.next() % v.size()];
}

// Direction components that sit on or near the parallel limit, or vanish.
const std::vector<float> edgy_components = {
    0.0f,        -0.0f,      0.001f,      -0.001f,  0.00099999f, -0.00099999f,
    0.00100001f, 0.0010001f, -0.0010001f, 1.0e-30f, 1.0e-7f,     0.5f,
    1.0f,        -1.0f,      3.0f,        1.0e6f,   -1.0e6f,
};

struct outcome {
  int cases = 0;
  int hits = 0;
  int disagreements = 0;
  int decided_in_floats = 0;
};

void compare(const object_node& line, const object_node& box, outcome& o) {
  float dist = 0.0f;
  const bool exact = bbox_intersect(line, box, dist) != 0;
  const box_ray prepared = make_box_ray(line);
  bool quick = bbox_meets(prepared, line, box);
  // The float first try on its own, wherever it decides.
  bool in_floats = false;
  if (prepared.lanes_usable &&
      bbox_lanes_decide(prepared.lane_origin, prepared.lane_inverse, box, in_floats)) {
    ++o.decided_in_floats;
    if (in_floats != exact) quick = in_floats;
  }
  ++o.cases;
  if (exact) ++o.hits;
  if (exact != quick) {
    ++o.disagreements;
    if (o.disagreements <= 5)
      ADD_FAILURE() << "box (" << box.lower.x << ' ' << box.lower.y << ' ' << box.lower.z << ")-("
                    << box.upper.x << ' ' << box.upper.y << ' ' << box.upper.z << ") ray ("
                    << line.loc.x << ' ' << line.loc.y << ' ' << line.loc.z << ") + t ("
                    << line.vect1.x << ' ' << line.vect1.y << ' ' << line.vect1.z << "): exact "
                    << exact << ", prepared " << quick;
  }
}

float component(const vector& v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }
void set_component(vector& v, int k, float value) { (k == 0 ? v.x : (k == 1 ? v.y : v.z)) = value; }

object_node random_box(dice& rng) {
  const double scale = std::pow(10.0, rng.uniform(-6.0, 7.0));
  const double reach = std::pow(10.0, rng.uniform(-3.0, 9.0));
  vector lo, hi;
  for (int k = 0; k < 3; ++k) {
    const double centre = rng.uniform(-reach, reach);
    const double half = scale * rng.uniform(0.0, 1.0);
    set_component(lo, k, static_cast<float>(centre - half));
    set_component(hi, k, static_cast<float>(centre + half));
  }
  // Flat and inside-out boxes now and then.
  const uint32_t shape = rng.next() % 16;
  if (shape == 0) set_component(hi, 1, component(lo, 1));
  if (shape == 1) std::swap(lo.x, hi.x);
  return bbox(lo, hi);
}

// A point of the box's boundary: a corner, or a point of an edge or a face.
vector boundary_point(dice& rng, const object_node& box) {
  vector p;
  for (int k = 0; k < 3; ++k) {
    const float lo = component(box.lower, k), hi = component(box.upper, k);
    const uint32_t where = rng.next() % 3;
    const float inner = static_cast<float>(rng.uniform(lo, hi));
    set_component(p, k, where == 0 ? lo : (where == 1 ? hi : inner));
  }
  return p;
}

vector random_direction(dice& rng) {
  vector d;
  for (int k = 0; k < 3; ++k)
    set_component(d, k,
                  rng.next() % 3 == 0 ? pick(rng, edgy_components) : magnitude(rng, -4.0, 2.0));
  return d;
}

TEST(BboxMeets, RandomRaysGiveTheExactVerdict) {
  dice rng(1, 1u);
  outcome o;
  for (int i = 0; i < 100000; ++i) {
    const object_node box = random_box(rng);
    vector origin;
    for (int k = 0; k < 3; ++k) {
      const float lo = component(box.lower, k), hi = component(box.upper, k);
      const double span = std::fabs(static_cast<double>(hi) - lo) + 1.0e-3;
      set_component(origin, k, static_cast<float>(rng.uniform(lo - 4.0 * span, hi + 4.0 * span)));
    }
    vector d = random_direction(rng);
    if (rng.next() % 2 == 0) {
      // Aimed at a point of the box, so that about half of them meet it.
      for (int k = 0; k < 3; ++k) {
        const float lo = component(box.lower, k), hi = component(box.upper, k);
        set_component(d, k, static_cast<float>(rng.uniform(lo, hi) - component(origin, k)));
      }
    }
    compare(ray(origin, d), box, o);
  }
  EXPECT_EQ(o.disagreements, 0);
  // Both verdicts are well represented.
  EXPECT_GT(o.hits, o.cases / 10);
  EXPECT_LT(o.hits, o.cases - o.cases / 10);
#if defined(__SSE2__)
  // The float first try settles nearly all of them.
  EXPECT_GT(o.decided_in_floats, o.cases / 2);
#endif
}

// Rays aimed at a corner, an edge or a face, from near and far, and rays
// that start on the boundary itself: the entry and exit distances tie or
// nearly tie after rounding.
TEST(BboxMeets, GrazingRaysGiveTheExactVerdict) {
  dice rng(2, 1u);
  outcome o;
  for (int i = 0; i < 100000; ++i) {
    const object_node box = random_box(rng);
    const vector target = boundary_point(rng, box);
    const vector d = random_direction(rng);
    const double back = rng.next() % 4 == 0 ? 0.0 : std::pow(10.0, rng.uniform(-3.0, 4.0));
    vector origin{static_cast<float>(target.x - back * d.x),
                  static_cast<float>(target.y - back * d.y),
                  static_cast<float>(target.z - back * d.z)};
    compare(ray(origin, d), box, o);
    // The same ray nudged by one unit in the last place of one component.
    const int k = static_cast<int>(rng.next() % 3);
    const float c = component(origin, k);
    set_component(origin, k,
                  std::nextafter(c, (rng.next() & 1) != 0 ? std::numeric_limits<float>::max()
                                                          : -std::numeric_limits<float>::max()));
    compare(ray(origin, d), box, o);
  }
  EXPECT_EQ(o.disagreements, 0);
  EXPECT_GT(o.hits, 0);
}

TEST(BboxMeets, CornersAndFacesOfTheUnitBox) {
  const object_node box = bbox({-1, -1, -1}, {1, 1, 1});
  struct ray_case {
    vector origin, direction;
    bool hit;
  };
  // clang-format off
  const ray_case cases[] = {
      {{0, 0, -5}, {0, 0, 1}, true},          // straight in
      {{0, 1, -5}, {0, 0, 1}, false},         // along a face, on its plane
      {{0, 0.999f, -5}, {0, 0, 1}, true},
      {{0, 0, 5}, {0, 0, 1}, false},          // box behind
      {{0, 0, 0}, {0.3f, -0.2f, 0.1f}, true}, // from inside
      {{-3, -3, -3}, {1, 1, 1}, true},        // through two corners
      {{-3, 0, 1}, {1, 0, -1}, true},         // touches an edge: entry = exit
      {{-2.9999f, 0, 1}, {1, 0, -1}, true},
      {{-3.0001f, 0, 1}, {1, 0, -1}, false},
      {{-3, -1, 1}, {1, 0, -1}, false},       // along the plane of a face
      {{2, 2, 2}, {1, 1, 1}, false},          // leaving past a corner
      {{1, 1, 1}, {1, 1, 1}, true},           // from a corner, outwards: exit 0
      {{0, 0, -5}, {0.0009f, 0.0009f, 1}, true},   // nearly parallel inside
      {{0, 2, -5}, {0.0009f, 0.0009f, 1}, false},  // nearly parallel outside
  };
  // clang-format on
  for (const ray_case& c : cases) {
    const object_node line = ray(c.origin, c.direction);
    float dist = 0.0f;
    ASSERT_EQ(bbox_intersect(line, box, dist) != 0, c.hit)
        << c.origin.x << ' ' << c.origin.y << ' ' << c.origin.z;
    EXPECT_EQ(bbox_meets(make_box_ray(line), line, box), c.hit)
        << c.origin.x << ' ' << c.origin.y << ' ' << c.origin.z;
  }
}

TEST(BboxMeets, FarAndNonFiniteBoundsGiveTheExactVerdict) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float big = std::numeric_limits<float>::max();
  const std::vector<object_node> boxes = {
      bbox({-inf, -1, -1}, {inf, 1, 1}),
      bbox({-1, -1, -1}, {nan, 1, 1}),
      bbox({-big, -big, -big}, {big, big, big}),
      bbox({1e30f, 1e30f, 1e30f}, {2e30f, 2e30f, 2e30f}),
      bbox({-1e-30f, -1e-30f, -1e-30f}, {1e-30f, 1e-30f, 1e-30f}),
      bbox({1e7f, 1e7f, 1e7f}, {1.0000001e7f, 1.0000001e7f, 1.0000001e7f}),
  };
  const std::vector<vector> origins = {
      {0, 0, -5},      {0, 0, 0},   {-1e30f, 0, 0}, {1.5e30f, 1.5e30f, -1e30f},
      {1e7f, 1e7f, 0}, {nan, 0, 0}, {-inf, 0, 0},   {1e-30f, -1e-30f, -1.0f},
  };
  const std::vector<vector> directions = {
      {0, 0, 1},   {1, 0, 0}, {1e-3f, 2e-3f, 1}, {1e30f, 1e30f, 1e30f}, {0.0011f, 0.0011f, 0.0011f},
      {-1, -1, 1}, {0, 0, 0}, {1, 1e-30f, 1},
  };
  outcome o;
  for (const object_node& box : boxes)
    for (const vector& origin : origins)
      for (const vector& direction : directions) compare(ray(origin, direction), box, o);
  EXPECT_EQ(o.disagreements, 0);
}

}  // namespace
