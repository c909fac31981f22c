// Whole runs with and without the bounding hierarchies give the same bytes:
// raw file, standard output (statistics included) and exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/vexa/support/scene_generator.h"
#include "tests/vexa/support/support.h"

namespace {

// One generated scene to be rendered by both walks and compared.
struct accel_case {
  const char* name;
  scene_recipe recipe;
  bool completes = true;  // false: the run may end in an error report, the same one
};

// Sets only the fields the cases vary; the rest keep scene_recipe's defaults.
scene_recipe recipe(uint32_t seed, int objects, bool grouped, bool instances, double offset,
                    generated_view view) {
  scene_recipe r;
  r.seed = seed;
  r.objects = objects;
  r.grouped = grouped;
  r.instances = instances;
  r.offset = offset;
  r.view = view;
  return r;
}

// Takes the recipe by value and returns the changed copy, so it can wrap a call to recipe.
scene_recipe short_lists(scene_recipe r) {
  r.short_lists = true;
  return r;
}

// Every case has its own seed; offsets of 3e4 to 3e8 move the scene away from the origin, where
// float spacing grows and rounding matters.
const accel_case kCases[] = {
    {"FlatWide", recipe(1, 120, false, false, 0.0, generated_view::wide)},
    {"FlatWideAgain", recipe(2, 200, false, false, 0.0, generated_view::wide)},
    {"GroupedWide", recipe(3, 160, true, false, 0.0, generated_view::wide)},
    {"GroupedWithInstances", recipe(4, 140, true, true, 0.0, generated_view::wide)},
    {"FlatWithInstances", recipe(5, 120, false, true, 0.0, generated_view::wide)},
    {"FlatTelephoto", recipe(6, 150, false, false, 0.0, generated_view::telephoto)},
    {"GroupedTelephoto", recipe(7, 150, true, true, 0.0, generated_view::telephoto)},
    {"FlatGrazing", recipe(8, 150, false, false, 0.0, generated_view::grazing)},
    {"GroupedGrazing", recipe(9, 150, true, false, 0.0, generated_view::grazing)},
    {"FarFlat", recipe(10, 120, false, true, 3.0e4, generated_view::wide)},
    {"VeryFarGrouped", recipe(11, 120, true, false, 2.0e6, generated_view::wide)},
    {"VeryFarTelephoto", recipe(12, 120, false, false, 5.0e5, generated_view::telephoto)},
    // Short lists only: groups nested by hand, no hierarchy anywhere.
    {"ShortListsWide", short_lists(recipe(14, 150, false, false, 0.0, generated_view::wide))},
    {"ShortListsWithInstances",
     short_lists(recipe(15, 120, false, true, 0.0, generated_view::wide))},
    {"ShortListsTelephoto",
     short_lists(recipe(16, 200, false, false, 0.0, generated_view::telephoto))},
    {"ShortListsGrazing", short_lists(recipe(17, 150, false, false, 0.0, generated_view::grazing))},
    {"ShortListsFar", short_lists(recipe(18, 120, false, false, 2.0e6, generated_view::wide))},
    // Float spacing of 32 there collapses shapes; a hit may land on a
    // sphere's centre, whose surface position is an error.
    {"BeyondTheBoundLimit", recipe(13, 60, false, false, 3.0e8, generated_view::wide), false},
};

class AcceleratedRunTest : public ::testing::TestWithParam<accel_case> {};

TEST_P(AcceleratedRunTest, SameBytesAsThePlainWalk) {
  // Both runs get the same scene text, and the --no-accel run is the reference.
  const std::string scene = generated_scene(GetParam().recipe);
  const run_result plain = run_vexa_with({"--no-accel"}, scene);
  const run_result fast = run_vexa(scene);
  const std::string plain_raw = read_file(plain.dir + "/GEN.RAW");
  if (GetParam().completes) {
    ASSERT_EQ(plain.status, 0) << plain.out;
    // Checked only for completing cases: 4 bytes plus 30 rows of 2 + 3 × 40 bytes, 3664 in all.
    ASSERT_EQ(plain_raw.size(), 4u + 30u * (2u + 3u * 40u));
  }
  // These hold even when the run ends in an error report, since both walks must end the same way.
  EXPECT_EQ(fast.status, plain.status);
  EXPECT_EQ(fast.out, plain.out);
  EXPECT_EQ(fast.err, plain.err);
  // A boolean check keeps gtest from printing the binary contents when they differ.
  EXPECT_TRUE(read_file(fast.dir + "/GEN.RAW") == plain_raw) << "raw files differ";
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(GeneratedScenes, AcceleratedRunTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The help text must list --no-accel.
TEST(AcceleratedRunTest, NoAccelIsAnOption) {
  const run_result run = run_vexa_with({"--help"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--no-accel"), std::string::npos);
}

}  // namespace

namespace {

// --search-stats must leave standard output as it was and write its counts to standard error
// instead.
TEST(AcceleratedRunTest, SearchStatsGoToStandardErrorOnly) {
  scene_recipe r;
  r.seed = 31;
  r.objects = 150;
  const std::string scene = generated_scene(r);
  const run_result plain = run_vexa(scene);
  const run_result stats = run_vexa_with({"--search-stats"}, scene);
  ASSERT_EQ(stats.status, 0);
  EXPECT_EQ(stats.out, plain.out);
  long long executed = -1, counted = -1;
  // sscanf matches from the start of standard error, so the statistics line has to come first
  // there; 2 means both counts were read.
  ASSERT_EQ(std::sscanf(stats.err.c_str(), "vexa: intersection tests executed %lld of %lld counted",
                        &executed, &counted),
            2)
      << stats.err;
  // The counted figure must be the one printed as Intersect tests on standard output; the trailing
  // space stops a longer number from matching.
  EXPECT_NE(plain.out.find("Intersect tests         : " + std::to_string(counted) + " "),
            std::string::npos);
  // The hierarchies must skip more than three quarters of the counted tests.
  EXPECT_LT(executed, counted / 4);
  const run_result walked = run_vexa_with({"--search-stats", "--no-accel"}, scene);
  // The plain walk executes every counted test.
  EXPECT_NE(
      walked.err.find("executed " + std::to_string(counted) + " of " + std::to_string(counted)),
      std::string::npos)
      << walked.err;
}

}  // namespace

namespace {

// Primary rays go through bundles on one thread and on several: long lists
// (with REMOVE flats, and the floor tested always), groups of short lists,
// one short list. Most rays are covered, and the bytes are the plain walk's.
struct bundle_case {
  const char* name;
  scene_recipe recipe;
};

// Seeds 41 to 47; the nine-object scene is the one short list.
const bundle_case kBundleCases[] = {
    {"FlatLongList", recipe(41, 150, false, false, 0.0, generated_view::wide)},
    {"GroupedWithInstances", recipe(42, 150, true, true, 0.0, generated_view::wide)},
    {"ShortListsInGroups", short_lists(recipe(43, 150, false, false, 0.0, generated_view::wide))},
    {"OneShortList", recipe(44, 9, false, false, 0.0, generated_view::wide)},
    {"Telephoto", recipe(45, 150, false, false, 0.0, generated_view::telephoto)},
    {"Grazing", recipe(46, 150, true, false, 0.0, generated_view::grazing)},
    {"Far", recipe(47, 120, false, false, 2.0e6, generated_view::wide)},
};

class BundleRunTest : public ::testing::TestWithParam<bundle_case> {};

TEST_P(BundleRunTest, CoversPrimaryRaysWithTheBytesOfThePlainWalk) {
  const std::string scene = generated_scene(GetParam().recipe);
  // The reference is the plain walk on one thread.
  const run_result plain = run_vexa_with({"--no-accel", "--threads", "1"}, scene);
  ASSERT_EQ(plain.status, 0) << plain.out;
  const std::string plain_raw = read_file(plain.dir + "/GEN.RAW");

  const run_result stats = run_vexa_with({"--search-stats"}, scene);
  // Here the line is searched for anywhere in standard error and parsed from where it starts.
  const std::size_t line = stats.err.find("vexa: primary rays covered by bundles");
  ASSERT_NE(line, std::string::npos) << stats.err;
  unsigned long long covered = 0;
  long long primary = 0;
  ASSERT_EQ(std::sscanf(stats.err.c_str() + line,
                        "vexa: primary rays covered by bundles %llu of %lld", &covered, &primary),
            2);
  // 40 × 30 = 1200 primary rays.
  EXPECT_EQ(primary, 40 * 30);
  // More than half of them, over 600, must be covered by bundles.
  EXPECT_GT(covered, static_cast<unsigned long long>(primary / 2));

  // The stats run serves as the accelerated run on the default thread count, the second runs on
  // three threads, and both must match the reference.
  for (const run_result& run : {stats, run_vexa_with({"--threads", "3"}, scene)}) {
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, plain.out);
    EXPECT_TRUE(read_file(run.dir + "/GEN.RAW") == plain_raw) << "raw files differ";
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedScenes, BundleRunTest, ::testing::ValuesIn(kBundleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
