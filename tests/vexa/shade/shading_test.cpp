/*
 * Checks each shading step of shade/shading.h alone: ambient, lamp light with shadows and
 * highlights, transmitted and reflected secondary rays, dither and sky. Each test builds a small
 * world from the scene_nodes.h helpers, calls one step on a colour triple and compares its
 * channels with expect_triple. The counters in context (lamp_rays, secondary_rays,
 * intersect_tests) show which rays a step cast and whether they reached any object. Errors are
 * checked by their fatal code. Cases that reuse the fixture call restart() first, so each case's
 * counters and world start empty and its expected counts hold.
 */
#include "shade/shading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/dither.h"
#include "core/fatal_error.h"
#include "core/world.h"
#include "tests/vexa/shade/scene_nodes.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"
#include "tests/vexa/support/world_test.h"

using namespace shade_test;

namespace {

using ShadingTest = world_test<>;

// A surface at the origin facing -z, seen by a ray coming from -z.
const vector kOrigin{0.0f, 0.0f, 0.0f};
// The normal faces the incoming ray, so a lamp at negative z is in front of the surface and one at
// positive z is behind it.
const vector kFacing{0.0f, 0.0f, -1.0f};
// Starts five units before the origin and runs along +z, so it meets the surface head on and the
// viewer looks along the normal.
const object_node kIncoming = ray({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f});

// With DIFF at 63 the lamp colour passes unscaled, so a lamp at exactly its DIST gives its own
// colour.
color_info matte_white() {
  color_info c = plain_cinfo();
  c.diff = {63, 63, 63};
  return c;
}

// What the world's lamps add, from black, to the surface point above.
color_triple lamp_light(tracer_context& context, const color_info& attributes) {
  // Starting from black leaves only what the lamps add, so the expected triples are the lamp share
  // alone.
  color_triple out{0, 0, 0};
  add_lamps(context, out, attributes, kFacing, kOrigin, kIncoming);
  return out;
}

// Each channel adds amb * diff / 63, cut down to a whole number. For the second case that is
// 63*31/63 = 31, 31*63/63 = 31 and 31*31/63 = 15, and adding the start (1, 2, 3) gives (32, 33,
// 18).
TEST_F(ShadingTest, AmbientIsAmbTimesDiffOver63) {
  struct ambient_case {
    color_triple amb, diff, start;
    color_triple result;
  };
  const ambient_case cases[] = {
      {{25, 25, 25}, {63, 63, 63}, {0, 0, 0}, {25, 25, 25}},
      {{63, 31, 31}, {31, 63, 31}, {1, 2, 3}, {32, 33, 18}},
      // The product is not a 16-bit one, and the sum saturates.
      {{32767, 0, 0}, {32767, 0, 0}, {0, 0, 0}, {32767, 0, 0}},
      {{10, 0, 0}, {63, 0, 0}, {32765, 0, 0}, {32767, 0, 0}},
  };
  // In the last case 10*63/63 = 10 plus 32765 would be 32775, so the channel stops at 32767.
  for (const ambient_case& c : cases) {
    color_info attributes = plain_cinfo();
    attributes.amb = c.amb;
    attributes.diff = c.diff;
    color_triple out = c.start;
    add_ambient(out, attributes);
    expect_triple(out, c.result.red, c.result.green, c.result.blue);
  }
}

TEST_F(ShadingTest, LampLightFallsOffWithDistance) {
  struct lamp_case {
    float distance;
    int expected;
  };
  // Light scales by DIST over distance, not by its square: 63*10/20 = 31.5 truncates to 31, and
  // 63*10/5 = 126 goes past 63 unclamped.
  for (const lamp_case& c : {lamp_case{10.0f, 63}, lamp_case{20.0f, 31}, lamp_case{5.0f, 126}}) {
    restart();
    world.lamps = lamp({0.0f, 0.0f, -c.distance}, 10.0f, 63, 63, 63);
    expect_triple(lamp_light(context, matte_white()), c.expected, c.expected, c.expected);
    // Each call casts one shadow ray per lamp.
    EXPECT_EQ(context.counters.lamp_rays, 1);
  }
}

TEST_F(ShadingTest, DiffuseTakesTheSurfaceAndLampColours) {
  // Lamp and surface colours multiply per channel over 63: (63*31, 31*63, 0*63)/63 gives (31, 31,
  // 0).
  world.lamps = lamp({0.0f, 0.0f, -10.0f}, 10.0f, 63, 31, 0);
  color_info surface = plain_cinfo();
  surface.diff = {31, 63, 63};
  expect_triple(lamp_light(context, surface), 31, 31, 0);
}

TEST_F(ShadingTest, LampAtAnAngleScalesByTheCosine) {
  // 60 degrees off the normal: cos = 0.5, at distance DIST.
  const float s = std::sqrt(3.0f) / 2.0f;
  // The lamp is sqrt(75 + 25) = 10 away, equal to its DIST, so only the cosine scales: 63 * 0.5 =
  // 31.5, with either rounding accepted.
  world.lamps = lamp({10.0f * s, 0.0f, -5.0f}, 10.0f, 63, 63, 63);
  color_triple out = lamp_light(context, matte_white());
  EXPECT_GE(out.red, 31);
  EXPECT_LE(out.red, 32);
}

TEST_F(ShadingTest, LampBehindTheSurfaceAddsNoDiffuseLight) {
  world.lamps = lamp({0.0f, 0.0f, 10.0f}, 10.0f, 63, 63, 63);
  expect_triple(lamp_light(context, matte_white()), 0, 0, 0);
  // No light comes from behind, yet the shadow ray is still counted.
  EXPECT_EQ(context.counters.lamp_rays, 1);
}

TEST_F(ShadingTest, NoDiffuseStillCastsAShadowRayPerLamp) {
  world.lamps = list_of({lamp({0.0f, 0.0f, -10.0f}, 10.0f, 63, 63, 63),
                         lamp({1.0f, 0.0f, -10.0f}, 10.0f, 63, 63, 63)});
  // With no DIFF nothing is added, but both lamps still cast their shadow rays.
  expect_triple(lamp_light(context, plain_cinfo()), 0, 0, 0);
  EXPECT_EQ(context.counters.lamp_rays, 2);
}

TEST_F(ShadingTest, OpaqueObjectShadowsNoShadowLightsAnyway) {
  world.lamps = lamp({0.0f, 0.0f, -10.0f}, 10.0f, 63, 63, 63);
  // The sphere at z = -5 lies on the line from the lamp at -10 to the origin, so the lamp is
  // hidden completely.
  world.tree = sphere({0.0f, 0.0f, -5.0f}, 1.0f, plain_cinfo());
  expect_triple(lamp_light(context, matte_white()), 0, 0, 0);
  EXPECT_EQ(context.counters.lamp_rays, 1);

  // With shadows off, the counters do not move on the second call: no shadow ray is cast and
  // nothing is tested, so the lamp lights the point fully.
  world.shadows = 0;
  const int64_t tests = context.counters.intersect_tests;
  expect_triple(lamp_light(context, matte_white()), 63, 63, 63);
  EXPECT_EQ(context.counters.lamp_rays, 1);
  EXPECT_EQ(context.counters.intersect_tests, tests);
}

TEST_F(ShadingTest, TransparentObjectFiltersTheLampLight) {
  // A lamp much nearer than its DIST makes the filtered light visible:
  // 63 * (6/63)^2 * 100 = 57.1; TRANS 0.09 (5) blocks it.
  struct filter_case {
    int16_t trans;
    int expected;
  };
  for (const filter_case& c : {filter_case{6, 57}, filter_case{5, 0}}) {
    restart();
    color_info glass = plain_cinfo();
    glass.trans = {c.trans, c.trans, c.trans};
    // The small sphere sits between the lamp at z = -1 and the origin, so all the lamp light
    // passes through it.
    world.tree = sphere({0.0f, 0.0f, -0.5f}, 0.2f, glass);
    world.lamps = lamp({0.0f, 0.0f, -1.0f}, 100.0f, 63, 63, 63);
    expect_triple(lamp_light(context, matte_white()), c.expected, c.expected, c.expected);
  }
}

TEST_F(ShadingTest, HighlightTakesTheLampColourAndIgnoresDiffuse) {
  world.lamps = lamp({0.0f, 0.0f, -10.0f}, 10.0f, 63, 0, 31);
  color_info shiny = plain_cinfo();
  shiny.sreflect = 10.0f;
  // With no DIFF the lamp colour (63, 0, 31) comes back whole through the highlight. The lamp lies
  // on the normal and the viewer looks along it, so the full REFLECT share applies.
  shiny.reflect = 63;
  expect_triple(lamp_light(context, shiny), 63, 0, 31);

  shiny.reflect = 0;
  expect_triple(lamp_light(context, shiny), 0, 0, 0);
}

TEST_F(ShadingTest, HighlightNarrowsWithSreflect) {
  // Lamp 45 degrees off the normal, viewer along the normal: h = cos 45.
  world.lamps = lamp({10.0f, 0.0f, -10.0f}, 10.0f * std::sqrt(2.0f), 63, 63, 63);
  color_info shiny = plain_cinfo();
  shiny.reflect = 63;
  shiny.sreflect = 1.0f;
  color_triple out = lamp_light(context, shiny);
  // With SREFLECT 2 the same h is squared: 63 * 0.5 = 31.5, so the highlight goes as REFLECT times
  // h to the power SREFLECT.
  EXPECT_EQ(out.red, 44);  // 63 * 0.7071
  shiny.sreflect = 2.0f;
  out = lamp_light(context, shiny);
  EXPECT_GE(out.red, 31);
  EXPECT_LE(out.red, 32);
}

TEST_F(ShadingTest, LampAtTheHitPointGivesNoLight) {
  // At zero distance neither diffuse light nor highlight is added.
  world.lamps = lamp(kOrigin, 10.0f, 63, 63, 63);
  color_info shiny = matte_white();
  shiny.reflect = 63;
  shiny.sreflect = 10.0f;
  expect_triple(lamp_light(context, shiny), 0, 0, 0);
}

TEST_F(ShadingTest, LampListHoldsOnlyLamps) {
  world.lamps = sphere(kOrigin, 1.0f, plain_cinfo());
  // A node in the lamp list that is not a lamp stops with code 601.
  EXPECT_EQ(fatal_code([&] { lamp_light(context, matte_white()); }), 601);
}

TEST_F(ShadingTest, TransmissionBelowTheThresholdWeightIsCountedButBlack) {
  world.tree = sphere({0.0f, 0.0f, 5.0f}, 1.0f, flat_color(40, 40, 40));
  color_info glass = plain_cinfo();
  glass.trans = {6, 6, 6};
  // The secondary ray weighs 6/63 = 0.095. It is counted, but it adds nothing and meets no object
  // test. A weight of 5/63 does not even start one.
  color_triple out{3, 3, 3};
  add_transmitted(context, out, glass, kFacing, kOrigin, kIncoming, 1.0);
  expect_triple(out, 3, 3, 3);
  EXPECT_EQ(context.counters.secondary_rays, 1);
  EXPECT_EQ(context.counters.intersect_tests, 0);

  glass.trans = {5, 5, 5};
  // Because the TRANS 5 gate is closed, the index check that fails with 603 in the next test is
  // never reached.
  glass.index = 0.0f;  // not reached: the gate is closed
  add_transmitted(context, out, glass, kFacing, kOrigin, kIncoming, 1.0);
  EXPECT_EQ(context.counters.secondary_rays, 1);
}

TEST_F(ShadingTest, ZeroIndexOnATransmittingSurfaceIsAnError) {
  color_info glass = plain_cinfo();
  // One channel with TRANS is enough to need a nonzero INDEX.
  glass.trans = {0, 6, 0};
  glass.index = 0.0f;
  color_triple out{};
  EXPECT_EQ(
      fatal_code([&] { add_transmitted(context, out, glass, kFacing, kOrigin, kIncoming, 1.0); }),
      603);
}

TEST_F(ShadingTest, TransmittedRayRefractsByTheIndexRatio) {
  // Entering at 45 degrees with INDEX 2: the part across the normal halves,
  // so the ray leaves along (1, -2, 0) and meets the green ball; with
  // INDEX 1 it goes straight on to the red one.
  world.tree = list_of({sphere({5.0f, -10.0f, 0.0f}, 0.5f, flat_color(0, 40, 0)),
                        sphere({10.0f, -10.0f, 0.0f}, 0.5f, flat_color(40, 0, 0))});
  // The ray comes in at 45 degrees onto a surface whose normal points up. From the origin, (1, -2,
  // 0) reaches y = -10 at x = 5 (green) and (1, -1, 0) reaches it at x = 10 (red).
  const object_node incoming = ray({-1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f});
  const vector up{0.0f, 1.0f, 0.0f};
  struct refraction_case {
    float index;
    color_triple seen;
  };
  for (const refraction_case& c :
       {refraction_case{2.0f, {0, 40, 0}}, refraction_case{1.0f, {40, 0, 0}}}) {
    color_info glass = plain_cinfo();
    glass.trans = {63, 63, 63};
    glass.index = c.index;
    // Set to a point away from the hit, so writing kOrigin there shows up.
    context.entry_point = {9.0f, 9.0f, 9.0f};
    color_triple out{0, 0, 0};
    add_transmitted(context, out, glass, up, kOrigin, incoming, 1.0);
    expect_triple(out, c.seen.red, c.seen.green, c.seen.blue);
    // Entering records where the ray went in.
    EXPECT_EQ(context.entry_point.x, 0.0f);
    EXPECT_EQ(context.entry_point.y, 0.0f);
  }
}

TEST_F(ShadingTest, LeavingRayIsDimmedByDensityTimesDistanceInside) {
  struct density_case {
    float density;
    color_triple result;
  };
  // The ray went in at z = -2 and leaves at the origin, 2 units later. The colour is scaled by 1 -
  // density * 2: 0.25 halves (30, 20, 10), 0.5 gives 0, and 2.0 gives -3, which becomes 0.
  const density_case cases[] = {
      {0.0f, {30, 20, 10}},
      {0.25f, {15, 10, 5}},
      {0.5f, {0, 0, 0}},
      {2.0f, {0, 0, 0}},  // never below 0 through this step
  };
  object_node leaving = kIncoming;
  leaving.inside = 1;
  for (const density_case& c : cases) {
    color_info glass = plain_cinfo();
    glass.trans = {63, 63, 63};
    glass.density = {c.density, c.density, c.density};
    context.entry_point = {0.0f, 0.0f, -2.0f};
    color_triple out{30, 20, 10};
    add_transmitted(context, out, glass, kFacing, kOrigin, leaving, 1.0);
    expect_triple(out, c.result.red, c.result.green, c.result.blue);
    EXPECT_EQ(context.entry_point.z, -2.0f);  // only an entering ray moves it
  }
}

// The square's ambient share is 40 per channel. What comes back depends on whether the ray
// reaching it is inside or outside.
TEST_F(ShadingTest, TransmittedRayFlipsInsideReflectedRayKeepsIt) {
  // A lens on the far side sees what the secondary rays carry: a glass ball
  // whose exit shading absorbs with DENSITY only for a ray marked inside.
  color_info absorbing = flat_color(40, 40, 40);
  absorbing.trans = {63, 63, 63};
  absorbing.density = {1.0f, 1.0f, 1.0f};
  // Far back on purpose: an entering ray must replace it before the square is reached, or the loss
  // would be measured from -100.
  context.entry_point = {0.0f, 0.0f, -100.0f};
  world.tree = square_at_z(5.0f, absorbing);
  color_info glass = plain_cinfo();
  glass.trans = {63, 63, 63};
  glass.index = 1.0f;
  color_triple out{0, 0, 0};
  // Outside ray enters: the transmitted ray is inside, so at the square it
  // leaves and is absorbed completely (distance 5 from the entry point).
  add_transmitted(context, out, glass, kFacing, kOrigin, kIncoming, 1.0);
  expect_triple(out, 0, 0, 0);

  // A reflected ray keeps the incoming ray's outside state: the square then
  // counts as an entry and its own colour comes back.
  context.entry_point = {0.0f, 0.0f, -100.0f};
  color_info mirror = plain_cinfo();
  mirror.mirror = {63, 63, 63};
  // Comes from +z toward the surface, whose normal for this call is +z. The reflected ray then
  // runs along +z to the square at z = 5.
  const object_node backwards = ray({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f});
  out = {0, 0, 0};
  add_reflected(context, out, mirror, {0.0f, 0.0f, 1.0f}, kOrigin, backwards, 1.0);
  expect_triple(out, 40, 40, 40);
}

TEST_F(ShadingTest, LeavingRayBendsByIndexOverOutside) {
  // Leaving at 45 degrees: INDEX 2 doubles the part across the normal, so
  // the ray goes on along (2, -1, 0) to the blue ball; INDEX 0.5 halves it,
  // along (1, -2, 0) to the green one.
  world.tree = list_of({sphere({5.0f, -10.0f, 0.0f}, 0.5f, flat_color(0, 40, 0)),
                        sphere({20.0f, -10.0f, 0.0f}, 0.5f, flat_color(0, 0, 40))});
  // Marked inside, so INDEX scales the part across the normal the other way round. (2, -1, 0)
  // reaches y = -10 at x = 20 (blue) and (1, -2, 0) reaches it at x = 5 (green).
  object_node leaving = ray({-1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f});
  leaving.inside = 1;
  const vector up{0.0f, 1.0f, 0.0f};
  struct exit_case {
    float index;
    color_triple seen;
  };
  for (const exit_case& c : {exit_case{2.0f, {0, 0, 40}}, exit_case{0.5f, {0, 40, 0}}}) {
    color_info glass = plain_cinfo();
    glass.trans = {63, 63, 63};
    glass.index = c.index;
    context.entry_point = kOrigin;
    color_triple out{0, 0, 0};
    add_transmitted(context, out, glass, up, kOrigin, leaving, 1.0);
    expect_triple(out, c.seen.red, c.seen.green, c.seen.blue);
  }
}

TEST_F(ShadingTest, LeavingRayContinuesAsAnOutsideRay) {
  // Behind the exit stands an absorbing pane: the ray that left reaches it
  // from outside, so it enters the pane and brings back the pane's colour.
  // A ray still marked inside would be absorbed there completely (105 units
  // from the entry point).
  color_info absorbing = flat_color(40, 30, 20);
  absorbing.trans = {63, 63, 63};
  absorbing.density = {1.0f, 1.0f, 1.0f};
  world.tree = square_at_z(5.0f, absorbing);
  context.entry_point = {0.0f, 0.0f, -100.0f};
  color_info glass = plain_cinfo();
  glass.trans = {63, 63, 63};
  glass.index = 1.0f;
  object_node leaving = kIncoming;
  leaving.inside = 1;
  color_triple out{0, 0, 0};
  add_transmitted(context, out, glass, kFacing, kOrigin, leaving, 1.0);
  expect_triple(out, 40, 30, 20);
  // The pane's entry point replaces the old one, so the leaving ray did not keep the -100 entry.
  EXPECT_EQ(context.entry_point.z, 5.0f);  // the pane was entered
}

TEST_F(ShadingTest, ReflectionAddsMirrorShareOfWhatItSees) {
  world.tree = sphere({10.0f, 10.0f, 0.0f}, 1.0f, flat_color(40, 40, 40));
  // Reflected about the upward normal, the ray runs along (1, 1, 0) to the sphere at (10, 10, 0),
  // whose ambient colour is 40.
  const object_node incoming = ray({-1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f});
  const vector up{0.0f, 1.0f, 0.0f};
  color_info mirror = plain_cinfo();
  mirror.mirror = {63, 31, 0};
  color_triple out{1, 1, 1};
  add_reflected(context, out, mirror, up, kOrigin, incoming, 1.0);
  // The mirror share is taken per channel and truncated: 40*63/63 = 40, 40*31/63 = 19 and 0, each
  // added to the starting 1.
  expect_triple(out, 41, 20, 1);
  EXPECT_EQ(context.counters.secondary_rays, 1);

  // MIRROR 5 gives 5/63, below the threshold, so no ray is counted.
  mirror.mirror = {5, 5, 5};
  add_reflected(context, out, mirror, up, kOrigin, incoming, 1.0);
  EXPECT_EQ(context.counters.secondary_rays, 1);
}

TEST_F(ShadingTest, SecondaryRaysCarryAReducedWeight) {
  // MIRROR 12 hands on 12/63 of the weight: traced at weight 1, not at 0.5.
  world.tree = sphere({10.0f, 10.0f, 0.0f}, 1.0f, flat_color(63, 63, 63));
  const object_node incoming = ray({-1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f});
  color_info mirror = plain_cinfo();
  mirror.mirror = {12, 0, 0};
  color_triple out{0, 0, 0};
  add_reflected(context, out, mirror, {0.0f, 1.0f, 0.0f}, kOrigin, incoming, 1.0);
  EXPECT_EQ(out.red, 12);
  out = {0, 0, 0};
  // At weight 0.5 the ray weighs 0.5 * 12/63 = 6/63, the same as TRANS 6 above. It is counted but
  // adds nothing, and only the first call makes an object test.
  add_reflected(context, out, mirror, {0.0f, 1.0f, 0.0f}, kOrigin, incoming, 0.5);
  EXPECT_EQ(out.red, 0);
  EXPECT_EQ(context.counters.secondary_rays, 2);
  EXPECT_EQ(context.counters.intersect_tests, 1);
}

TEST_F(ShadingTest, DitherStartsFromTheGeneratorsFirstValues) {
  // The generator gives 23, -52, 41 first; with amplitude 63 the noise is r.
  color_info noisy = plain_cinfo();
  noisy.dither = 63;
  color_triple out{20, 20, 20};
  add_dither(context, out, noisy);
  expect_triple(out, 43, -32, 61);

  // Dark components only grow.
  context.dither_state = DITHER_START;
  // A reset state repeats the same noise: 5 + 23 = 28, 20 - 52 = -32, 9 + 41 = 50.
  out = {5, 20, 9};
  add_dither(context, out, noisy);
  expect_triple(out, 28, -32, 50);
}

TEST_F(ShadingTest, DitherZeroLeavesTheGeneratorAlone) {
  color_info quiet = plain_cinfo();
  color_triple out{20, 20, 20};
  add_dither(context, out, quiet);
  expect_triple(out, 20, 20, 20);
  // With DITHER 0 the generator is not advanced, so its first value is still 23.
  EXPECT_EQ(dither_random(context.dither_state), 23);
}

TEST_F(ShadingTest, DefaultDitherStaysWithinTwo) {
  color_info noisy = plain_cinfo();
  noisy.dither = 3;
  int lowest = 0;
  int highest = 0;
  // 2000 draws are enough to see both ends, -2 and 2, for the red and green channels. Blue starts
  // at 5 and stays within 5 to 7.
  for (int i = 0; i < 2000; ++i) {
    color_triple out{30, 30, 5};
    add_dither(context, out, noisy);
    for (int c : {out.red - 30, out.green - 30}) {
      ASSERT_GE(c, -2);
      ASSERT_LE(c, 2);
      lowest = std::min(lowest, c);
      highest = std::max(highest, c);
    }
    ASSERT_GE(out.blue, 5);
    ASSERT_LE(out.blue, 7);
  }
  EXPECT_EQ(lowest, -2);
  EXPECT_EQ(highest, 2);
}

// A ray direction and the sky colour it should show.
struct sky_case {
  vector direction;
  color_triple seen;
};

using SkyTest = world_test<::testing::TestWithParam<sky_case>>;

TEST_P(SkyTest, ZenithAndHorizonMixBySquaredShareOfY) {
  color_info sky_info = plain_cinfo();
  world.sky = create_object(SKY, ZERO, ZERO, ZERO, ZERO, &sky_info, nullptr, nullptr, nullptr, ZERO,
                            ZERO, 0.0, 0.0, 0.0);
  // Zenith is pure blue and horizon black, so the blue channel alone shows the zenith's share.
  world.zenith_color = {0, 0, 63};
  world.horizon_color = {0, 0, 0};
  color_triple out{0, 0, 0};
  add_sky(context, ray(kOrigin, GetParam().direction), out);
  expect_triple(out, GetParam().seen.red, GetParam().seen.green, GetParam().seen.blue);
}

// Here (1, 1, 0) has a y share of 1/sqrt(2), squared 0.5, giving 31. Looking down counts like
// looking up. Length does not matter, as (0, 3, 0) shows. A zero direction shows the horizon.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SkyTest,
                         ::testing::Values(sky_case{{0.0f, 1.0f, 0.0f}, {0, 0, 63}},
                                           sky_case{{1.0f, 1.0f, 0.0f}, {0, 0, 31}},
                                           sky_case{{0.0f, -1.0f, 0.0f}, {0, 0, 63}},
                                           sky_case{{0.0f, 0.0f, 1.0f}, {0, 0, 0}},
                                           sky_case{{0.0f, 3.0f, 0.0f}, {0, 0, 63}},
                                           sky_case{{0.0f, 0.0f, 0.0f}, {0, 0, 0}}));

TEST_F(ShadingTest, SkyAddsItsOwnDither) {
  color_info sky_info = plain_cinfo();
  sky_info.dither = 63;
  world.sky = create_object(SKY, ZERO, ZERO, ZERO, ZERO, &sky_info, nullptr, nullptr, nullptr, ZERO,
                            ZERO, 0.0, 0.0, 0.0);
  world.horizon_color = {20, 20, 20};
  color_triple out{0, 0, 0};
  add_sky(context, ray(kOrigin, {1.0f, 0.0f, 0.0f}), out);
  // The sky's own DITHER 63 adds the generator's first values, 23, -52 and 41, to the horizon's
  // 20.
  expect_triple(out, 43, -32, 61);
}

TEST_F(ShadingTest, NoSkyIsBlackAndAWrongSkyNodeIsAnError) {
  color_triple out{0, 0, 0};
  // With no sky node nothing is added.
  add_sky(context, kIncoming, out);
  expect_triple(out, 0, 0, 0);
  world.sky = sphere(kOrigin, 1.0f, plain_cinfo());
  EXPECT_EQ(fatal_code([&] { add_sky(context, kIncoming, out); }), 606);
}

TEST_F(ShadingTest, StepsRejectNonLineRays) {
  object_node* s = sphere(kOrigin, 1.0f, plain_cinfo());
  color_info both = plain_cinfo();
  // Both TRANS and MIRROR are full, so each step gets past its weight gate and reaches the check
  // on the ray's type.
  both.trans = {63, 63, 63};
  both.mirror = {63, 63, 63};
  color_triple out{};
  EXPECT_EQ(fatal_code([&] { add_transmitted(context, out, both, kFacing, kOrigin, *s, 1.0); }),
            602);
  // Each step has its own code for a node that is not a line: 602 for transmitted, 604 for
  // reflected and 605 for sky.
  EXPECT_EQ(fatal_code([&] { add_reflected(context, out, both, kFacing, kOrigin, *s, 1.0); }), 604);
  EXPECT_EQ(fatal_code([&] { add_sky(context, *s, out); }), 605);
}

}  // namespace
