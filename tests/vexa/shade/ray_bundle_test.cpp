// Which rays a bundle covers: those of its run, and no ray with another
// origin, a direction component outside the run's interval, or an axis the
// search does not bound by its slab. A run with such a ray makes no bundle.
#include "shade/ray_bundle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/tracer_context.h"
#include "core/world.h"
#include "geom/bbox.h"
#include "geom/prepare.h"
#include "shade/list_hierarchy.h"
#include "tests/vexa/support/scene_generator.h"
#include "tests/vexa/support/support.h"
#include "tests/vexa/support/world_test.h"

namespace {

object_node make_line(const vector& origin, const vector& direction) {
  object_node r = make_ray();
  r.loc = origin;
  r.vect1 = direction;
  return r;
}

const vector kEye{0.0f, 2.0f, -10.0f};

// Sixteen pixels of a scanline looking along z, x changing sign halfway.
std::vector<vector> scanline_run() {
  std::vector<vector> run;
  for (int i = 0; i < 16; ++i)
    run.push_back({-0.04f + 0.005f * static_cast<float>(i) + 0.0025f, 0.1f, 1.0f});
  return run;
}

class RayBundleTest : public world_test<> {
 protected:
  void SetUp() override {
    world_test<>::SetUp();
    scene_recipe r;
    r.seed = 3;
    r.objects = 40;
    load_scene(generated_scene(r));
    bound_tree(world.tree);
    prepare_tree(world.tree);
    index = build_search_index(world.tree);
    ASSERT_TRUE(index.has_hierarchy);
    context.index = &index;
  }

  search_index index;
};

TEST_F(RayBundleTest, CoversTheRaysOfItsRunOnly) {
  const std::vector<vector> run = scanline_run();
  prepare_bundle(context, kEye, run.data(), static_cast<int>(run.size()));
  for (const vector& dir : run)
    EXPECT_TRUE(bundle_covers(context.bundle, index, make_line(kEye, dir)));
  // Beyond the run's last pixel, but its inverse inside the interval.
  EXPECT_TRUE(bundle_covers(context.bundle, index, make_line(kEye, {0.0425f, 0.1f, 1.0f})));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct cover_case {
    const char* name;
    vector origin;
    vector direction;
  };
  const cover_case cases[] = {
      // x changes sign within the run: its inverses span [-400, 400].
      {"x nearer zero than any pixel's", kEye, {0.002f, 0.1f, 1.0f}},
      {"y outside the interval", kEye, {0.0025f, 0.2f, 1.0f}},
      {"z outside the interval", kEye, {0.0025f, 0.1f, 0.5f}},
      {"x zero: inside the interval's span, not bounded by its slab", kEye, {0.0f, 0.1f, 1.0f}},
      {"x near zero: not bounded by its slab", kEye, {0.0005f, 0.1f, 1.0f}},
      {"a direction of no number", kEye, {nan, 0.1f, 1.0f}},
      {"origin one step aside",
       {std::nextafter(kEye.x, 1.0f), kEye.y, kEye.z},
       {0.0025f, 0.1f, 1.0f}},
      {"origin -0 for +0", {-0.0f, kEye.y, kEye.z}, {0.0025f, 0.1f, 1.0f}},
      {"origin of a shadow ray", {1.0f, 0.0f, 3.0f}, {0.0025f, 0.1f, 1.0f}},
  };
  for (const cover_case& c : cases)
    EXPECT_FALSE(bundle_covers(context.bundle, index, make_line(c.origin, c.direction))) << c.name;

  // Another index's bundle covers nothing here.
  const search_index other = build_search_index(world.tree);
  EXPECT_FALSE(bundle_covers(context.bundle, other, make_line(kEye, run[3])));
}

TEST_F(RayBundleTest, RunsWithARayTheBoundsCannotServeMakeNoBundle) {
  struct run_case {
    const char* name;
    std::function<void(std::vector<vector>&, vector&)> change;
    bool bundle;
  };
  const float huge = 1.0e9f;
  const run_case cases[] = {
      {"a scanline", [](std::vector<vector>&, vector&) {}, true},
      {"a pixel with x zero", [](std::vector<vector>& run, vector&) { run[7].x = 0.0f; }, false},
      {"a pixel with y just below the slab limit",
       [](std::vector<vector>& run, vector&) { run[2].y = 0.00099f; }, false},
      {"a component beyond the bounds", [&](std::vector<vector>& run, vector&) { run[0].z = huge; },
       false},
      {"an eye beyond the bounds", [&](std::vector<vector>&, vector& eye) { eye.x = huge; }, false},
  };
  for (const run_case& c : cases) {
    std::vector<vector> run = scanline_run();
    vector eye = kEye;
    c.change(run, eye);
    prepare_bundle(context, eye, run.data(), static_cast<int>(run.size()));
    int covered = 0;
    for (const vector& dir : run)
      covered += bundle_covers(context.bundle, index, make_line(eye, dir)) ? 1 : 0;
    EXPECT_EQ(covered, c.bundle ? 16 : 0) << c.name;
  }
  // The plain walk (no index) makes no bundle either.
  context.index = nullptr;
  const std::vector<vector> run = scanline_run();
  prepare_bundle(context, kEye, run.data(), static_cast<int>(run.size()));
  EXPECT_FALSE(bundle_covers(context.bundle, index, make_line(kEye, run[0])));
}

}  // namespace
