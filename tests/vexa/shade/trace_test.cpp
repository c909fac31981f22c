/*
 * Checks trace_ray and find_nearest on small scenes built by the shade_test helpers, each test
 * getting world and context from the world_test fixture. trace_ray returns 1 on a hit and 0
 * otherwise, and writes the colour into the triple it is given. The counters in context add up
 * across calls within one test, so each check of intersect_tests, object_hits, bbox_hits,
 * pattern_checks, secondary_rays or lamp_rays counts all the work done so far. Shadow searches
 * call find_nearest directly, with the shadow flag set and a filter vector that transparent
 * objects scale and that an opaque object ends.
 */
#include "shade/trace.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/fatal_error.h"
#include "core/world.h"
#include "shade/pattern_eval.h"
#include "tests/vexa/shade/scene_nodes.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"
#include "tests/vexa/support/world_test.h"

using namespace shade_test;

namespace {

using TraceTest = world_test<>;

// Ray from the origin along +z; a radius 1 sphere centred at z = 5 is met at distance 4, as the
// normal search at the end of the nested-group test confirms.
const object_node kForward = ray(ZERO, {0.0f, 0.0f, 1.0f});

// sum is the flat colour given to the sphere, and stored is the colour trace_ray is expected to
// write.
struct overbright_case {
  color_triple sum;
  color_triple stored;
};

using OverbrightTest = world_test<::testing::TestWithParam<overbright_case>>;

TEST_P(OverbrightTest, ScalesTheLargestComponentToRangeKeepingTheHue) {
  const overbright_case& c = GetParam();
  world.tree = sphere({0.0f, 0.0f, 5.0f}, 1.0f, flat_color(c.sum.red, c.sum.green, c.sum.blue));
  // Starting at -1 makes a component that trace_ray never writes show up as a failure.
  color_triple out{-1, -1, -1};
  EXPECT_EQ(trace_ray(context, kForward, out, 1.0), 1);
  expect_triple(out, c.stored.red, c.stored.green, c.stored.blue);
}

// For example {126, 63, 0} becomes {63, 31, 0}: both are halved and the fraction of 31.5 is
// dropped. A sum already in range, such as {63, 63, 63}, is kept unchanged.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, OverbrightTest,
                         ::testing::Values(overbright_case{{70, 35, 0}, {62, 31, 0}},
                                           overbright_case{{126, 63, 0}, {63, 31, 0}},
                                           overbright_case{{64, 0, 0}, {62, 0, 0}},
                                           overbright_case{{0, 65, 0}, {0, 63, 0}},
                                           overbright_case{{63, 63, 63}, {63, 63, 63}}));

// With the default threshold a weight of 0.1 is traced and 0.0999 is not.
TEST_F(TraceTest, WeightAtThresholdIsTracedBelowItNot) {
  world.tree = sphere({0.0f, 0.0f, 5.0f}, 1.0f, flat_color(20, 20, 20));
  color_triple out{};
  EXPECT_EQ(trace_ray(context, kForward, out, 0.1), 1);
  EXPECT_EQ(context.counters.intersect_tests, 1);
  EXPECT_EQ(out.red, 20);

  // The skipped ray runs no intersection test, yet it still clears the earlier 7s to black.
  out = {7, 7, 7};
  EXPECT_EQ(trace_ray(context, kForward, out, 0.0999), 0);
  EXPECT_EQ(context.counters.intersect_tests, 1);
  expect_triple(out, 0, 0, 0);

  // Raising world.threshold moves the cut, so only the call at 0.5 adds a test and the count
  // reaches 2.
  world.threshold = 0.5f;
  EXPECT_EQ(trace_ray(context, kForward, out, 0.5), 1);
  EXPECT_EQ(trace_ray(context, kForward, out, 0.49), 0);
  EXPECT_EQ(context.counters.intersect_tests, 2);
}

TEST_F(TraceTest, RaysDeeperThanTheLimitAreNotTraced) {
  world.tree = sphere({0.0f, 0.0f, 5.0f}, 1.0f, flat_color(20, 20, 20));
  object_node r = kForward;
  // A ray exactly at MAX_RAY_DEPTH is still traced, and one deeper returns 0 with black and no
  // test.
  r.depth = MAX_RAY_DEPTH;
  color_triple out{};
  EXPECT_EQ(trace_ray(context, r, out, 1.0), 1);
  r.depth = MAX_RAY_DEPTH + 1;
  EXPECT_EQ(trace_ray(context, r, out, 1.0), 0);
  EXPECT_EQ(out.red, 0);
  EXPECT_EQ(context.counters.intersect_tests, 1);
}

TEST_F(TraceTest, TwoFacingFullMirrorsEndAtTheDepthLimit) {
  color_info mirror = flat_color(10, 10, 10);
  mirror.mirror = {63, 63, 63};
  world.tree = list_of({square_at_z(0.0f, mirror), square_at_z(10.0f, mirror)});
  color_triple out{};
  EXPECT_EQ(trace_ray(context, ray({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}), out, 1.0), 1);
  // Depths 0 to 20 are traced, each hitting a mirror; the ray of depth 21
  // is counted but not traced.
  EXPECT_EQ(context.counters.secondary_rays, MAX_RAY_DEPTH + 1);
  // Each traced ray tests both squares and hits one of them.
  EXPECT_EQ(context.counters.intersect_tests, 2 * (MAX_RAY_DEPTH + 1));
  EXPECT_EQ(context.counters.object_hits, MAX_RAY_DEPTH + 1);
  // Full mirrors carry the colour along the chain, so the result ends at 62 or 63 and not at the
  // squares' own 10.
  EXPECT_LE(out.red, 63);
  EXPECT_GE(out.red, 62);
}

TEST_F(TraceTest, MissWithoutSkyIsBlack) {
  world.tree = sphere({0.0f, 0.0f, -5.0f}, 1.0f, flat_color(20, 20, 20));
  color_triple out{5, 5, 5};
  // A miss with no sky returns 0 and overwrites the 5s with black.
  EXPECT_EQ(trace_ray(context, kForward, out, 1.0), 0);
  expect_triple(out, 0, 0, 0);
  EXPECT_EQ(context.counters.intersect_tests, 1);
  EXPECT_EQ(context.counters.object_hits, 0);
}

TEST_F(TraceTest, MissTakesTheSkyColour) {
  color_info sky_info = plain_cinfo();
  world.sky = create_object(SKY, ZERO, ZERO, ZERO, ZERO, &sky_info, nullptr, nullptr, nullptr, ZERO,
                            ZERO, 0.0, 0.0, 0.0);
  // The miss returns 0 even though it takes the horizon colour.
  world.horizon_color = {0, 40, 0};
  color_triple out{};
  EXPECT_EQ(trace_ray(context, kForward, out, 1.0), 0);
  EXPECT_EQ(out.green, 40);
}

TEST_F(TraceTest, NearestObjectWinsWhateverTheListOrder) {
  object_node* far = sphere({0.0f, 0.0f, 20.0f}, 1.0f, flat_color(1, 0, 0));
  object_node* near = sphere({0.0f, 0.0f, 5.0f}, 1.0f, flat_color(2, 0, 0));
  object_node* middle = sphere({0.0f, 0.0f, 10.0f}, 1.0f, flat_color(3, 0, 0));
  const vector box_low{-2.0f, -2.0f, 3.0f};
  const vector box_high{2.0f, 2.0f, 7.0f};
  // The nearest sphere is second in the list and inside a box, yet it still gives the colour. The
  // four tests are far, the box, near and middle, and all three spheres count as hits.
  world.tree = list_of({far, bbox(box_low, box_high, near), middle});
  color_triple out{};
  trace_ray(context, kForward, out, 1.0);
  EXPECT_EQ(out.red, 2);
  EXPECT_EQ(context.counters.bbox_hits, 1);
  EXPECT_EQ(context.counters.object_hits, 3);
  EXPECT_EQ(context.counters.intersect_tests, 4);
}

TEST_F(TraceTest, EqualDistanceFirstInTheWalkWins) {
  object_node* a = square_at_z(5.0f, flat_color(11, 0, 0));
  object_node* b = square_at_z(5.0f, flat_color(22, 0, 0));
  color_triple out{};
  // Both squares lie at the same distance, so the one met first keeps the hit; a later hit at an
  // equal distance does not replace it.
  world.tree = list_of({a, b});
  trace_ray(context, kForward, out, 1.0);
  EXPECT_EQ(out.red, 11);
  world.tree = list_of({b, a});
  trace_ray(context, kForward, out, 1.0);
  EXPECT_EQ(out.red, 22);
}

TEST_F(TraceTest, MissedBoxTestsNoChildren) {
  object_node* children = list_of({sphere({0.0f, 5.0f, 5.0f}, 1.0f, flat_color(1, 1, 1)),
                                   sphere({1.0f, 5.0f, 5.0f}, 1.0f, flat_color(1, 1, 1)),
                                   sphere({2.0f, 5.0f, 5.0f}, 1.0f, flat_color(1, 1, 1))});
  // The box spans y 4 to 6, which the ray along z at y = 0 misses. Only the box is tested and its
  // three children are never reached.
  world.tree = bbox({-1.0f, 4.0f, 4.0f}, {3.0f, 6.0f, 6.0f}, children);
  color_triple out{};
  EXPECT_EQ(trace_ray(context, kForward, out, 1.0), 0);
  EXPECT_EQ(context.counters.intersect_tests, 1);
  EXPECT_EQ(context.counters.bbox_hits, 0);
}

TEST_F(TraceTest, RemoveHoleIsCountedAsATestNotAHit) {
  pattern_record* everywhere = pattern(1.0f, 1.0f);
  // The rectangle covers the whole 1 by 1 cell, so the hole removes every point of the sphere.
  add_shape(everywhere, rectangle(-1.0f, -1.0f, 2.0f, 2.0f, plain_cinfo()));
  object_node* holed = sphere({0.0f, 0.0f, 5.0f}, 1.0f, flat_color(30, 0, 0));
  holed->remove = everywhere;
  object_node* behind = sphere({0.0f, 0.0f, 10.0f}, 1.0f, flat_color(0, 30, 0));
  world.tree = list_of({holed, behind});
  color_triple out{};
  // The removed hit counts as a test and a pattern check but not as a hit. The ray goes on to the
  // green sphere behind, so the call still returns 1.
  EXPECT_EQ(trace_ray(context, kForward, out, 1.0), 1);
  EXPECT_EQ(out.red, 0);
  EXPECT_EQ(out.green, 30);
  EXPECT_EQ(context.counters.intersect_tests, 2);
  EXPECT_EQ(context.counters.object_hits, 1);
  EXPECT_EQ(context.counters.pattern_checks, 1);
}

TEST_F(TraceTest, RemovePatternIgnoresTheObjectsMultipliers) {
  // A hole only in cell positions x < 0.5; the object's XMULT would move it.
  pattern_record* half = pattern(1.0f, 1.0f);
  add_shape(half, rectangle(-1.0f, -1.0f, 0.5f, 2.0f, plain_cinfo()));
  // The multiplier of 4 would place x = 0.25 at cell 1.0, outside the hole; the first call still
  // returns 0 only because the remove pattern is laid out with multiplier 1.
  object_node* wall = quadric_at_origin(flat_color(30, 0, 0));
  wall->remove = half;
  wall->xmult = 4.0f;
  // A ray that meets the unit sphere at x = 0.25 (cell 0.25): in the hole.
  world.tree = wall;
  color_triple out{};
  EXPECT_EQ(trace_ray(context, ray({0.25f, 0.25f, -5.0f}, {0.0f, 0.0f, 1.0f}), out, 1.0), 0);
  // At x = 0.75 the hole's pattern, laid out with multiplier 1, leaves it.
  EXPECT_EQ(trace_ray(context, ray({0.75f, 0.25f, -5.0f}, {0.0f, 0.0f, 1.0f}), out, 1.0), 1);
  EXPECT_EQ(out.red, 30);
}

TEST_F(TraceTest, BackOfAFlatObjectFacesTheRay) {
  // The square's own normal is -z; seen from +z it is turned to face the
  // ray, so the lamp on the viewer's side lights it fully.
  color_info matte = plain_cinfo();
  matte.diff = {63, 63, 63};
  world.tree = square_at_z(0.0f, matte);
  world.lamps = lamp({0.0f, 0.0f, 10.0f}, 10.0f, 63, 63, 63);
  color_triple out{};
  EXPECT_EQ(trace_ray(context, ray({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f}), out, 1.0), 1);
  expect_triple(out, 63, 63, 63);
  // Exactly one lamp ray is cast for the single lamp.
  EXPECT_EQ(context.counters.lamp_rays, 1);
}

TEST_F(TraceTest, PatternShapeAttributesReplaceTheObjects) {
  pattern_record* p = pattern(1.0f, 1.0f);
  // The shape covers cell x from 0 to 0.5 and carries its own colour, blue 44.
  add_shape(p, rectangle(0.0f, 0.0f, 0.5f, 1.0f, flat_color(0, 0, 44)));
  object_node* q = quadric_at_origin(flat_color(30, 0, 0));
  q->pattern = p;
  world.tree = q;
  color_triple out{};
  trace_ray(context, ray({0.25f, 0.25f, -5.0f}, {0.0f, 0.0f, 1.0f}), out, 1.0);
  // Inside the shape its attributes replace the object's entirely, so no red is left. Outside it,
  // at x = 0.75, the object's own red 30 returns.
  EXPECT_EQ(out.red, 0);
  EXPECT_EQ(out.blue, 44);
  trace_ray(context, ray({0.75f, 0.25f, -5.0f}, {0.0f, 0.0f, 1.0f}), out, 1.0);
  EXPECT_EQ(out.red, 30);
  EXPECT_EQ(out.blue, 0);
}

TEST_F(TraceTest, ShadowSearchIgnoresHitsAtOrBeyondTheLamp) {
  world.tree = sphere({0.0f, 0.0f, 10.0f}, 1.0f, plain_cinfo());
  // The shadow ray is the whole vector to the lamp: the sphere lies at 1.8.
  object_node s = ray(ZERO, {0.0f, 0.0f, 5.0f});
  float nearest = 0.0f;
  vector filter{1.0f, 1.0f, 1.0f};
  // Shadow flag 1 with a filter. The sphere beyond the lamp is counted as a hit but not returned,
  // and the filter stays at 1.
  EXPECT_EQ(find_nearest(context, world.tree, s, nearest, 1, 1, &filter), nullptr);
  EXPECT_EQ(context.counters.object_hits, 1);
  EXPECT_EQ(filter.x, 1.0f);
}

// trans is the object's transparency, and blocks says whether a shadow ray through it is stopped.
struct shadow_case {
  color_triple trans;
  bool blocks;
};

using ShadowFilterTest = world_test<::testing::TestWithParam<shadow_case>>;

TEST_P(ShadowFilterTest, TransparentObjectsFilterOpaqueOnesStop) {
  const shadow_case& c = GetParam();
  color_info glass = plain_cinfo();
  glass.trans = c.trans;
  object_node* pane = sphere({0.0f, 0.0f, 5.0f}, 1.0f, glass);
  world.tree = pane;
  object_node s = ray(ZERO, {0.0f, 0.0f, 100.0f});
  float nearest = 0.0f;
  vector filter{1.0f, 1.0f, 1.0f};
  object_node* found = find_nearest(context, world.tree, s, nearest, 1, 1, &filter);
  if (c.blocks) {
    EXPECT_EQ(found, pane);
    // An opaque object ends the search, is returned and sets shadow_stop.
    EXPECT_EQ(context.shadow_stop, 1);
    return;
  }
  EXPECT_EQ(found, nullptr);
  // Each filter axis starts at 1 and is scaled by the square of trans / 63. The square is worked
  // out in double and rounded to float, then compared exactly. For example 31 gives (31/63)^2 ≈
  // 0.242.
  const auto expected = [](int16_t t) {
    const double q = t / 63.0;
    return static_cast<float>(1.0f * (q * q));
  };
  EXPECT_EQ(filter.x, expected(c.trans.red));
  EXPECT_EQ(filter.y, expected(c.trans.green));
  EXPECT_EQ(filter.z, expected(c.trans.blue));
}

// {5, 5, 5} and {0, 0, 0} block, while {0, 0, 6} passes, so a single component of 6 is enough to
// let light through.
INSTANTIATE_TEST_SUITE_P(Gate, ShadowFilterTest,
                         ::testing::Values(shadow_case{{6, 6, 6}, false},
                                           shadow_case{{5, 5, 5}, true},
                                           shadow_case{{0, 0, 6}, false},
                                           shadow_case{{63, 31, 0}, false},
                                           shadow_case{{0, 0, 0}, true}));

TEST_F(TraceTest, OpaqueHitDeepInAGroupEndsTheWholeShadowSearch) {
  object_node* blocker = sphere({0.0f, 0.0f, 5.0f}, 1.0f, plain_cinfo());
  const vector low{-10.0f, -10.0f, -10.0f};
  const vector high{10.0f, 10.0f, 10.0f};
  object_node* inner = bbox(low, high, blocker);
  object_node* outer = bbox(low, high, inner);
  object_node* sibling = sphere({0.0f, 0.0f, 8.0f}, 1.0f, plain_cinfo());
  world.tree = list_of({outer, sibling});
  object_node s = ray(ZERO, {0.0f, 0.0f, 100.0f});
  float nearest = 0.0f;
  vector filter{1.0f, 1.0f, 1.0f};
  EXPECT_EQ(find_nearest(context, world.tree, s, nearest, 1, 1, &filter), blocker);
  // The three tests are outer, inner and blocker.
  EXPECT_EQ(context.counters.intersect_tests, 3);  // the sibling is never tested
  // The stopping object is also left in context.nearest_hit.
  EXPECT_EQ(context.nearest_hit, blocker);

  // A normal search walks on past the group to the sibling.
  EXPECT_EQ(find_nearest(context, world.tree, kForward, nearest, 0, 1, nullptr), blocker);
  EXPECT_EQ(context.counters.intersect_tests, 3 + 4);
  EXPECT_EQ(context.shadow_stop, 0);
  EXPECT_FLOAT_EQ(nearest, 4.0f);
}

TEST_F(TraceTest, DeeplyNestedGroupsAreWalkedWithoutRecursion) {
  constexpr int depth = 100000;
  const vector low{-10.0f, -10.0f, -10.0f};
  const vector high{10.0f, 10.0f, 10.0f};
  object_node* target = sphere({0.0f, 0.0f, 5.0f}, 1.0f, flat_color(9, 0, 0));
  object_node* inside = target;
  // Each level wraps the previous group in a new box, so the target ends up 100000 boxes deep.
  for (int level = 0; level < depth; ++level) {
    object_node* group = bbox(low, high, inside);
    // A sibling after every group keeps the pending lists growing.
    group->next = sphere({0.0f, 0.0f, 50.0f}, 1.0f, flat_color(1, 0, 0));
    inside = group;
  }
  world.tree = inside;
  float nearest = 0.0f;
  EXPECT_EQ(find_nearest(context, world.tree, kForward, nearest, 0, 1, nullptr), target);
  EXPECT_EQ(context.counters.bbox_hits, depth);
  // Every group and its sibling are tested, and then the target, giving 2 * depth + 1 tests. Each
  // sibling at z = 50 is hit but is farther than the target, so the hit count is depth + 1.
  EXPECT_EQ(context.counters.intersect_tests, 2 * depth + 1);
  EXPECT_EQ(context.counters.object_hits, depth + 1);
}

TEST_F(TraceTest, NonLineRaysAreRejected) {
  object_node* s = sphere(ZERO, 1.0f, plain_cinfo());
  world.tree = s;
  float nearest = 0.0f;
  color_triple out{};
  // A sphere node passed where a ray is expected is fatal, with code 607 from find_nearest and 608
  // from trace_ray.
  EXPECT_EQ(fatal_code([&] { find_nearest(context, world.tree, *s, nearest, 0, 1, nullptr); }),
            607);
  EXPECT_EQ(fatal_code([&] { trace_ray(context, *s, out, 1.0); }), 608);
}

}  // namespace
