// The four-lane node test never rejects a box that the reference box test
// (box_may_meet, in doubles) accepts: random boxes and rays, and rays aimed
// at the edge of the reference's padded box, near-parallel and zero
// components, far coordinates, whole-line boxes and spheres of radius 0.
// The bundle's interval test never rejects a box that the four-lane test
// accepts for one of the bundle's rays.
#include "shade/wide_box_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "core/ray_bundle.h"
#include "geom/hit_bound.h"
#include "shade/list_hierarchy.h"
#include "tests/vexa/support/dice.h"
#include "tests/vexa/support/support.h"

namespace {

float up(double v) {
  float f = static_cast<float>(v);
  if (static_cast<double>(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
  return f;
}

float down(double v) {
  float f = static_cast<float>(v);
  if (static_cast<double>(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
  return f;
}

ray_box make_box(const double centre[3], const double half[3], double sphere_radius,
                 bool whole_line) {
  ray_box b{};
  for (int k = 0; k < 3; ++k) {
    b.lower[k] = down(centre[k] - half[k]);
    b.upper[k] = up(centre[k] + half[k]);
  }
  if (sphere_radius >= 0.0) {
    b.root_pad = up(ROOT_PAD);
    b.inv_two_radius = up(1.0 / (2.0 * sphere_radius));
  }
  b.whole_line = whole_line ? 1 : 0;
  b.reach = hit_reach::bounded;
  return b;
}

object_node line(const float o[3], const float d[3]) {
  object_node r = make_ray();
  r.loc = {o[0], o[1], o[2]};
  r.vect1 = {d[0], d[1], d[2]};
  return r;
}

// The reference's pad for this box and ray, as box_may_meet computes it.
double reference_pad(const ray_box& box, const search_ray& ray) {
  double far = 0.0;
  for (int k = 0; k < 3; ++k)
    far = std::max({far, ray.origin[k] - box.lower[k], box.upper[k] - ray.origin[k]});
  const double k_root = box.root_pad * far;
  const double near_tangent = k_root * k_root * box.inv_two_radius;
  return (far + ray.origin_reach) * LINEAR_PAD + (near_tangent < k_root ? near_tangent : k_root);
}

struct lane_check {
  search_index index = build_search_index(nullptr);  // for the lane factors
  int accepted = 0;
  int rejected = 0;
  int checked = 0;

  // Puts the box into each lane in turn, the other lanes holding it too or
  // left empty, and compares with the reference.
  void check(const ray_box& box, const object_node& ray_node) {
    const search_ray ray = make_search_ray(ray_node);
    ASSERT_TRUE(ray.usable);
    const bool reference = box_may_meet(box, ray);
    const lane_ray lanes = make_lane_ray(index, ray);
    for (int used = 1; used <= 4; ++used) {
      wide_node node{};
      for (int lane = 0; lane < 4; ++lane) {
        if (lane < used) {
          put_lane(node, lane, box);
          node.child[lane] = LEAF_LANE | static_cast<uint32_t>(lane);
        } else {
          clear_lane(node, lane);
        }
      }
      const unsigned bits = ray.slab_axes ? wide_node_meets<true>(node, lanes, ray)
                                          : wide_node_meets<false>(node, lanes, ray);
      // The general form must agree with the one for slab axes only.
      EXPECT_EQ(bits, wide_node_meets<false>(node, lanes, ray));
      EXPECT_EQ(bits & ~((1u << used) - 1u), 0u) << "an empty lane was reported";
      const unsigned lane_bits = bits & ((1u << used) - 1u);
      EXPECT_TRUE(lane_bits == 0u || lane_bits == (1u << used) - 1u) << "lanes disagree";
      if (reference) {
        ASSERT_EQ(lane_bits, (1u << used) - 1u)
            << "rejected a box the reference accepts: box (" << box.lower[0] << ", " << box.lower[1]
            << ", " << box.lower[2] << ")-(" << box.upper[0] << ", " << box.upper[1] << ", "
            << box.upper[2] << ") ray (" << ray.origin[0] << ", " << ray.origin[1] << ", "
            << ray.origin[2] << ") along (" << ray_node.vect1.x << ", " << ray_node.vect1.y << ", "
            << ray_node.vect1.z << ")";
      }
      if (used == 4) {
        ++checked;
        if (lane_bits != 0u) ++accepted;
        if (lane_bits == 0u) ++rejected;
      }
    }
  }
};

// A direction component chosen where the axis rules change.
float edgy_component(dice& d) {
  static const float values[] = {0.0f,      -0.0f,    0.001f,    -0.001f,  0.000999f, 0.0010001f,
                                 -0.00099f, 1.0e-20f, 0.99e-20f, 1.0e-30f, 1.0e-45f,  -3.0e-38f};
  return values[static_cast<int>(d.uniform(0.0, 12.0)) % 12];
}

TEST(WideBoxTest, NeverRejectsWhatTheReferenceAccepts) {
  lane_check c;
  dice d(7, 11u);
  for (int i = 0; i < 60000; ++i) {
    // Scale of the scene: small, usual, far from the origin.
    const double scale = i % 3 == 0 ? 1.0 : i % 3 == 1 ? 100.0 : 1.0e6;
    const double offset = i % 5 == 0 ? d.uniform(-5.0e7, 5.0e7) : 0.0;
    double centre[3], half[3];
    for (int k = 0; k < 3; ++k) {
      centre[k] = offset + d.uniform(-scale, scale);
      half[k] = d.chance(0.1) ? 0.0 : d.uniform(0.0, scale * 0.2) * (d.chance(0.2) ? 1e-6 : 1.0);
    }
    const bool sphere = d.chance(0.5);
    const double radius = d.chance(0.05) ? 0.0 : std::max(half[0], 1e-6);
    const ray_box box = make_box(centre, half, sphere ? radius : -1.0, d.chance(0.15));

    float o[3], dir[3];
    const int kind = i % 4;
    for (int k = 0; k < 3; ++k) o[k] = static_cast<float>(offset + d.uniform(-scale, scale) * 2.0);
    if (kind == 3) {  // origin inside the box
      for (int k = 0; k < 3; ++k) o[k] = static_cast<float>(centre[k] + half[k] * d.uniform(-1, 1));
    }
    // Aim at a point on the reference's padded box, nudged in or out.
    const search_ray probe = make_search_ray(line(o, o));
    const double pad = reference_pad(box, probe);
    double aim[3];
    for (int k = 0; k < 3; ++k) aim[k] = d.uniform(box.lower[k] - pad, box.upper[k] + pad);
    const int face = static_cast<int>(d.uniform(0.0, 3.0)) % 3;
    const double nudge = pad * (d.chance(0.5) ? 1.0 : -1.0) * std::pow(10.0, -d.uniform(0, 9));
    aim[face] = d.chance(0.5) ? box.lower[face] - pad - nudge : box.upper[face] + pad + nudge;
    for (int k = 0; k < 3; ++k) dir[k] = static_cast<float>((aim[k] - o[k]) * d.uniform(0.01, 3.0));
    if (kind == 1) dir[static_cast<int>(d.uniform(0.0, 3.0)) % 3] = edgy_component(d);
    if (kind == 2 && d.chance(0.3)) {
      dir[0] = edgy_component(d);
      dir[1] = edgy_component(d);
    }
    c.check(box, line(o, dir));
  }
  // The test is no wider than it must be: most random misses stay misses.
  EXPECT_GT(c.rejected, c.checked / 5);
  EXPECT_GT(c.accepted, c.checked / 5);
}

TEST(WideBoxTest, AxisRulesFollowTheComponents) {
  const float o[3] = {0.0f, 0.0f, 0.0f};
  struct rule_case {
    float component;
    axis_rule rule;
  };
  const rule_case cases[] = {
      {1.0f, axis_rule::slab},           {0.001f, axis_rule::slab},
      {-0.001f, axis_rule::slab},        {0.000999f, axis_rule::near_slab},
      {1.0e-20f, axis_rule::near_slab},  {0.99e-20f, axis_rule::unbounded},
      {-1.0e-45f, axis_rule::unbounded}, {0.0f, axis_rule::zero_slab},
      {-0.0f, axis_rule::zero_slab},
  };
  for (const rule_case& rc : cases) {
    const float dir[3] = {rc.component, 1.0f, 1.0f};
    const search_ray ray = make_search_ray(line(o, dir));
    EXPECT_EQ(ray.rule[0], rc.rule) << rc.component;
    EXPECT_EQ(ray.slab_axes, rc.rule == axis_rule::slab) << rc.component;
  }
}

TEST(WideBoxTest, TypicalCasesAsExpected) {
  lane_check c;
  const double centre[3] = {0.0, 0.0, 10.0};
  const double half[3] = {1.0, 1.0, 1.0};
  struct ray_case {
    float o[3];
    float d[3];
    bool whole_line;
    bool meets;
  };
  const ray_case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, false, true},           // straight at it
      {{0, 0, 0}, {0, 0, -1}, false, false},         // away from it
      {{0, 0, 0}, {0, 0, -1}, true, true},           // away, but the whole line counts
      {{5, 0, 0}, {0, 0, 1}, false, false},          // beside its slab
      {{0.5f, 0, 0}, {0.0005f, 0, 1}, false, true},  // leaves the x slab, x unbounded
      {{0, 0, 10.5f}, {0, 0, 0}, false, true},       // zero direction, inside every slab
      {{5, 0, 10}, {0, 0, 0}, false, false},         // zero direction, outside the x slab
      {{0, 0, 10}, {1, 1, 1}, false, true},          // from inside
  };
  for (const ray_case& rc : cases) {
    const ray_box box = make_box(centre, half, -1.0, rc.whole_line);
    const search_ray ray = make_search_ray(line(rc.o, rc.d));
    EXPECT_EQ(box_may_meet(box, ray), rc.meets);
    c.check(box, line(rc.o, rc.d));
  }
  EXPECT_EQ(c.accepted, 5);
  EXPECT_EQ(c.rejected, 3);
}

// A run of rays from one origin, as a scanline's pixels give them: usable,
// with slab axes only.
struct ray_run {
  std::vector<object_node> rays;
  std::vector<search_ray> bounds;
};

// The bundle of a run, made from what make_search_ray gives each ray.
ray_bundle bundle_of(const ray_run& run) {
  ray_bundle b;
  for (std::size_t i = 0; i < run.bounds.size(); ++i) {
    const search_ray& r = run.bounds[i];
    for (int k = 0; k < 3; ++k) {
      b.origin[k] = r.lane_origin[k];
      b.inverse_low[k] = i == 0 ? r.lane_inverse[k] : std::min(b.inverse_low[k], r.lane_inverse[k]);
      b.inverse_high[k] =
          i == 0 ? r.lane_inverse[k] : std::max(b.inverse_high[k], r.lane_inverse[k]);
    }
    b.reach = r.lane_reach;
  }
  return b;
}

struct bundle_sweep {
  search_index index = build_search_index(nullptr);  // for the lane factors
  int64_t ray_accepted = 0;                          // (ray, lane) pairs the ray's own test accepts
  int64_t bundle_rejected = 0;                       // lanes the bundle's test rejects
  int64_t lanes_checked = 0;

  // Lanes some ray of the run accepts but the bundle's test rejects.
  int64_t missed(const ray_bundle& bundle, const ray_run& run, const wide_node& node) {
    const unsigned bundle_bits = wide_node_meets_bundle(node, make_bundle_lanes(index, bundle));
    int64_t count = 0;
    for (const search_ray& ray : run.bounds) {
      const unsigned ray_bits = wide_node_meets<true>(node, make_lane_ray(index, ray), ray);
      ray_accepted += std::popcount(ray_bits);
      count += std::popcount(ray_bits & ~bundle_bits);
    }
    bundle_rejected += 4 - std::popcount(bundle_bits);
    lanes_checked += 4;
    return count;
  }
};

// Directions spread around base along a random line, some pixels apart:
// telephoto (tiny spread), usual, and wide enough for a component to change
// sign within the run. Rays that are not usable with slab axes are left out,
// as no bundle would cover them.
ray_run make_run(dice& d, const float origin[3], const double base[3], double spread) {
  ray_run run;
  double across[3];
  for (double& a : across) a = d.uniform(-1.0, 1.0);
  constexpr int PIXELS = 16;
  constexpr int MIDDLE = PIXELS / 2;
  for (int i = 0; i < PIXELS; ++i) {
    float dir[3];
    for (int k = 0; k < 3; ++k)
      dir[k] = static_cast<float>(base[k] + spread * (i - MIDDLE) * across[k]);
    object_node ray = line(origin, dir);
    const search_ray bounds = make_search_ray(ray);
    if (!bounds.usable || !bounds.slab_axes) continue;
    run.rays.push_back(ray);
    run.bounds.push_back(bounds);
  }
  return run;
}

TEST(WideBoxTest, BundleTestNeverRejectsWhatOneOfItsRaysAccepts) {
  bundle_sweep sweep;
  bundle_sweep narrowed_sweep;
  int64_t missed = 0;
  int64_t missed_when_narrowed = 0;
  dice d(7, 29u);
  for (int i = 0; i < 6000; ++i) {
    const double scale = i % 3 == 0 ? 1.0 : i % 3 == 1 ? 100.0 : 1.0e6;
    const double offset = i % 5 == 0 ? d.uniform(-5.0e7, 5.0e7) : 0.0;
    float o[3];
    for (float& ok : o) ok = static_cast<float>(offset + d.uniform(-scale, scale) * 2.0);
    wide_node node{};
    double aim[3] = {0.0, 0.0, 0.0};
    for (int lane = 0; lane < 4; ++lane) {
      double centre[3], half[3];
      for (int k = 0; k < 3; ++k) {
        centre[k] = offset + d.uniform(-scale, scale);
        half[k] = d.chance(0.1) ? 0.0 : d.uniform(0.0, scale * 0.2) * (d.chance(0.2) ? 1e-6 : 1.0);
      }
      if (lane == 0 && i % 4 == 3) {  // a box holding the eye
        for (int k = 0; k < 3; ++k) centre[k] = o[k] + half[k] * d.uniform(-1, 1);
      }
      const double radius = d.chance(0.05) ? 0.0 : std::max(half[0], 1e-6);
      const ray_box box = make_box(centre, half, d.chance(0.5) ? radius : -1.0, d.chance(0.15));
      put_lane(node, lane, box);
      node.child[lane] = LEAF_LANE | static_cast<uint32_t>(lane);
      if (lane == 0) {
        // The run passes the edge of this box's padded form, grazing it.
        const search_ray probe = make_search_ray(line(o, o));
        const double pad = reference_pad(box, probe);
        for (int k = 0; k < 3; ++k) aim[k] = d.uniform(box.lower[k] - pad, box.upper[k] + pad);
        const int face = d.pick(3);
        const double nudge = pad * (d.chance(0.5) ? 1.0 : -1.0) * std::pow(10.0, -d.uniform(0, 9));
        aim[face] = d.chance(0.5) ? box.lower[face] - pad - nudge : box.upper[face] + pad + nudge;
      }
    }
    double base[3];
    for (int k = 0; k < 3; ++k) base[k] = (aim[k] - o[k]) * d.uniform(0.01, 3.0);
    const double length = std::sqrt(base[0] * base[0] + base[1] * base[1] + base[2] * base[2]);
    const int kind = i % 6;
    double spread = length * (kind < 2 ? 1.0e-6 : kind < 4 ? 1.0e-3 : 3.0e-2);
    if (kind == 5) {  // one component crosses zero within the run
      const int axis = d.pick(3);
      base[axis] = d.uniform(-0.01, 0.01) * length;
      spread = 0.01 * length;
    }
    const ray_run run = make_run(d, o, base, spread);
    if (run.rays.size() < 2) continue;
    const ray_bundle bundle = bundle_of(run);
    const int64_t m = sweep.missed(bundle, run, node);
    ASSERT_EQ(m, 0) << "case " << i << ": the bundle rejects a box one of its rays accepts";
    missed += m;

    // The same sweep against a bundle narrowed to the run's first ray on
    // one axis must catch the rays it leaves out.
    ray_bundle narrowed = bundle;
    const int axis = i % 3;
    narrowed.inverse_low[axis] = narrowed.inverse_high[axis] = run.bounds[0].lane_inverse[axis];
    missed_when_narrowed += narrowed_sweep.missed(narrowed, run, node);
  }
  EXPECT_EQ(missed, 0);
  EXPECT_GT(missed_when_narrowed, 0) << "the sweep cannot tell a narrowed interval";
  EXPECT_GT(sweep.ray_accepted, sweep.lanes_checked);
  // Not everything: the bundle's test still turns most boxes away.
  EXPECT_GT(sweep.bundle_rejected, sweep.lanes_checked / 3);
}

}  // namespace
