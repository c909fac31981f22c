// vexa --threads: every thread count gives the bytes of the plain scan loop
// (raw image file, standard output and error, exit status), and the dither
// states counted ahead are those the plain loop reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/dither.h"
#include "core/fatal_error.h"
#include "core/tracer_context.h"
#include "core/world.h"
#include "geom/prepare.h"
#include "render/camera.h"
#include "render/dither_starts.h"
#include "render/scanline.h"
#include "tests/vexa/support/support.h"

namespace {

// ---- Scenes ---------------------------------------------------------------

// A random scene: spheres and panes with mirrors, glass, patterns (some of
// them holes) and dither, seen through a small picture.
std::string random_scene(unsigned seed) {
  // Seeding mt19937 makes each seed give the same scene on every run. The picture is 24 + seed mod
  // 17 wide and 18 + seed mod 11 tall, so seed 1 gives 25 by 19.
  std::mt19937 random(seed);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const auto chance = [&](double p) { return uniform(0.0, 1.0) < p; };
  std::ostringstream s;
  s << "FILE_NAME PIC.RAW\n";
  s << "XRES " << 24 + seed % 17 << " YRES " << 18 + seed % 11 << "\n";
  s << "FOC_LENGTH 5\n";
  // Seeds 4 and 8 turn default dither off, but the SPOTS circle keeps DITHER 9, so every random
  // scene can still dither.
  s << "DEFAULT ( DITHER " << seed % 4 << " )\n";
  s << "OBSERVER ( POS ( 0 2 -12 ) LOOKAT ( 0 1 0 ) )\n";
  s << "SKY ( ZENITH ( 0.1 0.2 0.6 ) HORIZON ( 0.6 0.7 0.9 ) DITHER " << seed % 3 << " )\n";
  s << "LAMP ( POS ( -8 12 -10 ) RADIUS 1 DIST 18 )\n";
  s << "LAMP ( POS ( 9 6 -4 ) RADIUS 1 DIST 12 )\n";
  // clang-format off
  s << "PATTERN ( NAME SPOTS X_SIZE 1.5 Y_SIZE 1.5 CIRCLE ( RADIUS 0.5 DIFF ( 0.9 0.2 0.1 ) DITHER 9 )"
       " RECTANGLE ( START_X 0.9 START_Y 0.1 END_X 1.4 END_Y 0.6 MIRROR ( 0.7 0.7 0.7 ) DITHER 0 ) )\n";
  // clang-format on
  s << "PATTERN ( NAME HOLES X_SIZE 2 Y_SIZE 2 POLYGON ( POINT ( 0.2 0.2 ) POINT ( 1.2 0.3 )"
       " POINT ( 0.5 1.4 ) ) )\n";
  s << "PARALLELOGRAM ( POS ( -20 0 -20 ) V1 ( 40 0 0 ) V2 ( 0 0 40 ) DIFF ( 0.8 0.8 0.8 )"
       " PATTERN SPOTS )\n";
  // Four to eight more objects, about 30% of them panes.
  const int objects = 4 + static_cast<int>(seed % 5);
  for (int i = 0; i < objects; ++i) {
    const bool pane = chance(0.3);
    if (pane) {
      // Each chained << takes its random draws left to right, an order C++17 guarantees, so the
      // sequence of draws and the scene text are fixed.
      s << "PARALLELOGRAM ( POS ( " << uniform(-6, 2) << " " << uniform(0, 3) << " "
        << uniform(-2, 6) << " ) V1 ( " << uniform(1, 4) << " 0 " << uniform(-1, 1) << " ) V2 ( 0 "
        << uniform(1, 4) << " " << uniform(-1, 1) << " )";
    } else {
      s << "SPHERE ( POS ( " << uniform(-5, 5) << " " << uniform(0.5, 4) << " " << uniform(-3, 8)
        << " ) RADIUS " << uniform(0.5, 2);
    }
    s << " DIFF ( " << uniform(0, 1) << " " << uniform(0, 1) << " " << uniform(0, 1) << " )";
    if (chance(0.4)) s << " MIRROR ( " << uniform(0.3, 1) << " " << uniform(0.3, 1) << " 0.5 )";
    if (chance(0.4)) {
      s << " TRANS ( " << uniform(0.3, 1) << " 0.8 0.8 ) INDEX " << uniform(1.0, 2.0)
        << " DENSITY ( 0.05 0.05 0.05 )";
    }
    if (chance(0.5)) s << " DITHER " << static_cast<int>(uniform(0, 12));
    if (chance(0.3)) s << " PATTERN SPOTS XMULT " << uniform(0.5, 2) << " YMULT 1";
    if (chance(0.2)) s << " REMOVE HOLES";
    s << " REFLECT 0.5 SREFLECT 20 )\n";
  }
  // Half the scenes start tracing at scanline seed mod 5 instead of 0.
  if (chance(0.5)) s << "FIRST_SCAN " << seed % 5 << "\n";
  return s.str();
}

// A lit floor with dither everywhere, then one object that fails when a ray
// meets it (glass with INDEX 0, or a pattern multiplier of 0).
std::string failing_scene(const std::string& trouble, int width, int height) {
  // Pattern P is defined here so that kPatternWithoutMultiplier can name it with XMULT 0.
  std::ostringstream s;
  s << "FILE_NAME PIC.RAW\nXRES " << width << " YRES " << height << "\nFOC_LENGTH 4\n"
    << "DEFAULT ( DITHER 5 )\n"
    << "OBSERVER ( POS ( 0 2 -12 ) LOOKAT ( 0 1 0 ) )\n"
    << "SKY ( ZENITH ( 0.1 0.2 0.6 ) HORIZON ( 0.6 0.7 0.9 ) )\n"
    << "LAMP ( POS ( -8 12 -10 ) RADIUS 1 DIST 18 )\n"
    << "PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 RECTANGLE ( START_X 0 START_Y 0 END_X 0.5 END_Y 0.5 ) "
       ")\n"
    << "PARALLELOGRAM ( POS ( -20 0 -20 ) V1 ( 40 0 0 ) V2 ( 0 0 40 ) MIRROR ( 0.3 0.3 0.3 ) )\n"
    << trouble << "\n";
  return s.str();
}

const char* const kGlassWithoutIndex =
    "SPHERE ( POS ( 1.5 1.2 0 ) RADIUS 0.6 TRANS ( 0.5 0.5 0.5 ) INDEX 0 )";
const char* const kPatternWithoutMultiplier =
    "SPHERE ( POS ( -1 2.5 0 ) RADIUS 0.5 PATTERN P XMULT 0 )";

// Appends extra settings after the whole scene, for example "FIRST_SCAN 13".
std::string with_range(const std::string& scene, const std::string& range) {
  return scene + range + "\n";
}

struct thread_case {
  std::string name;
  std::string scene;
};

// Lets googletest print a case by its name rather than by its whole scene text.
void PrintTo(const thread_case& c, std::ostream* out) { *out << c.name; }

std::vector<thread_case> thread_cases() {
  std::vector<thread_case> cases;
  const std::filesystem::path examples = std::filesystem::path(VEXA_SOURCE_DIR) / "scenes";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() == ".vexa") files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the case list and its order the same on every
  // run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    cases.push_back({"example_" + file.stem().string(), read_file(file)});
  for (unsigned seed = 1; seed <= 8; ++seed) {
    cases.push_back({"random_" + std::to_string(seed), random_scene(seed)});
  }
  const std::string glass = failing_scene(kGlassWithoutIndex, 30, 20);
  const std::string pattern = failing_scene(kPatternWithoutMultiplier, 30, 20);
  cases.push_back({"fails_glass_without_index", glass});
  cases.push_back({"fails_pattern_multiplier_zero", pattern});
  // Both troubles: whichever is met first in scan order is reported.
  cases.push_back(
      {"fails_earliest_of_two",
       failing_scene(std::string(kGlassWithoutIndex) + "\n" + kPatternWithoutMultiplier, 30, 20)});
  // Failing on a scanline's first pixel, odd and even.
  cases.push_back({"fails_first_pixel_odd", with_range(glass, "FIRST_SCAN 13")});
  cases.push_back({"fails_first_pixel_even", with_range(glass, "FIRST_SCAN 14")});
  cases.push_back({"fails_on_the_only_scanline", with_range(glass, "FIRST_SCAN 14 LAST_SCAN 14")});
  cases.push_back({"range_inside", with_range(random_scene(3), "FIRST_SCAN 5 LAST_SCAN 9")});
  cases.push_back({"range_one_scanline", with_range(random_scene(4), "FIRST_SCAN 7 LAST_SCAN 7")});
  cases.push_back({"range_empty", with_range(random_scene(5), "FIRST_SCAN 9 LAST_SCAN 3")});
  cases.push_back(
      {"range_beyond_the_picture", with_range(random_scene(6), "FIRST_SCAN 15 LAST_SCAN 40")});
  // Pictures with no pixels per record and with one pixel per record.
  cases.push_back({"width_zero", with_range(random_scene(7), "XRES 0")});
  cases.push_back({"width_one", with_range(random_scene(8), "XRES 1")});
  // Fails before any scanline is traced.
  cases.push_back({"no_observer", "FILE_NAME PIC.RAW\nSPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n"});
  return cases;
}

// ---- Whole runs -----------------------------------------------------------

class ThreadCountTest : public testing::TestWithParam<thread_case> {};

TEST_P(ThreadCountTest, EveryCountGivesThePlainLoopsBytes) {
  const thread_case& c = GetParam();
  // The single-thread run is the reference. Status 1 is accepted because the failing cases are
  // meant to fail.
  const run_result plain = run_vexa_with({"--threads", "1"}, c.scene);
  ASSERT_TRUE(plain.status == 0 || plain.status == 1) << plain.err;
  const std::string plain_raw = read_file(plain.dir + "/PIC.RAW");
  for (const char* threads : {"2", "3", "8"}) {
    SCOPED_TRACE(std::string("--threads ") + threads);
    const run_result run = run_vexa_with({"--threads", threads}, c.scene);
    EXPECT_EQ(run.status, plain.status);
    // Standard output, standard error and every file the plain run left must match byte for byte.
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(run.err, plain.err);
    // The example scenes name files of their own.
    for (const auto& entry : std::filesystem::directory_iterator(plain.dir)) {
      const std::string name = entry.path().filename().string();
      // These hold the captured streams, which are already compared above.
      if (name == "stdout.txt" || name == "stderr.txt") continue;
      EXPECT_EQ(read_file(run.dir + "/" + name), read_file(entry.path().string())) << name;
    }
    // Each directory is removed once it has been compared.
    std::filesystem::remove_all(run.dir);
  }
  std::filesystem::remove_all(plain.dir);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ThreadCountTest, testing::ValuesIn(thread_cases()),
                         [](const testing::TestParamInfo<thread_case>& info) {
                           return info.param.name;
                         });

TEST(ThreadCountTest, FailingScenesFailWhereThePlainLoopDoes) {
  // The mid-trace scenes really fail mid-trace, after some scanlines.
  const run_result glass =
      run_vexa_with({"--threads", "4"}, failing_scene(kGlassWithoutIndex, 30, 20));
  EXPECT_EQ(glass.status, 1);
  EXPECT_NE(glass.out.find("Scanline #: 1\n"), std::string::npos);
  EXPECT_NE(glass.out.find("\nFatal error code 603: an index of refraction is 0\n"),
            std::string::npos);
  // More than the header plus two full 30-pixel records, 4 + 2 × 92 = 188 bytes, was written
  // before the failure.
  EXPECT_GT(read_file(glass.dir + "/PIC.RAW").size(), 4u + 2u * (2u + 3u * 30u));
  const run_result pattern =
      run_vexa_with({"--threads", "4"}, failing_scene(kPatternWithoutMultiplier, 30, 20));
  EXPECT_EQ(pattern.status, 1);
  EXPECT_NE(pattern.out.find("\nFatal error code 1002: a pattern multiplier is 0\n"),
            std::string::npos);
}

// ---- Counted start states ---------------------------------------------------

void prepare_scene(const std::string& scene) {
  // Reads the scene, clears the line number, bounds and prepares the object tree, then sets up the
  // observer. This is the state that count_dither_starts and trace_scanline work from.
  load_scene(scene);
  world.line_number = -1;
  bound_tree(world.tree);
  prepare_tree(world.tree);
  setup_observer();
}

TEST(DitherStartsTest, CountedStatesAreThoseOfAStraightRun) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    prepare_scene(random_scene(seed));
    ASSERT_TRUE(scene_can_dither());
    // One start state per scanline, from first_scan to last_scan.
    const std::vector<int16_t> counted = count_dither_starts(3);
    ASSERT_EQ(static_cast<int>(counted.size()), world.last_scan - world.first_scan + 1);

    // Replays the scan in one context, in order. The state before each trace_scanline must equal
    // the counted one.
    tracer_context context;
    object_node ray = make_ray();
    scanline_pixels pixels = make_scanline_pixels();
    for (int y = world.first_scan; y <= world.last_scan; ++y) {
      EXPECT_EQ(counted[static_cast<std::size_t>(y - world.first_scan)], context.dither_state) << y;
      trace_scanline(context, ray, y, pixels);
    }
    // The generator really moved.
    EXPECT_NE(context.dither_state, DITHER_START);
    EXPECT_NE(counted.back(), DITHER_START);
  }
}

TEST(DitherStartsTest, CountingStopsAtTheFirstFailingScanline) {
  prepare_scene(failing_scene(kGlassWithoutIndex, 30, 20));
  // Indexed by y itself, which lines up with the count only while first_scan is 0, as it is in
  // this scene without FIRST_SCAN.
  const std::vector<int16_t> counted = count_dither_starts(4);
  tracer_context context;
  object_node ray = make_ray();
  scanline_pixels pixels = make_scanline_pixels();
  int failed = -1;
  for (int y = world.first_scan; y <= world.last_scan && failed < 0; ++y) {
    ASSERT_LT(static_cast<std::size_t>(y), counted.size());
    EXPECT_EQ(counted[static_cast<std::size_t>(y)], context.dither_state) << y;
    // fatal_code runs the scanline and returns the fatal error code it raised; 603 marks the glass
    // without an index.
    if (fatal_code([&] { trace_scanline(context, ray, y, pixels); }) == 603) failed = y;
  }
  ASSERT_GT(failed, 0);
  // The count keeps the start state of the failing scanline and stops there, giving failed + 1
  // entries.
  EXPECT_EQ(counted.size(), static_cast<std::size_t>(failed) + 1);
}

TEST(DitherStartsTest, ScenesWithoutDitherNeedNoCounting) {
  struct dither_case {
    const char* name;
    std::string scene;
    bool dithers;
  };
  const std::string quiet =
      "FILE_NAME PIC.RAW\nDEFAULT ( DITHER 0 )\nOBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n";
  const std::string ball = "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n";
  // Without "DEFAULT ( DITHER 0 )" the defaults dither. Once that is off, a sky, a grouped object
  // or a pattern shape with its own DITHER is enough to make the scene dither.
  const dither_case cases[] = {
      {"default dither", "FILE_NAME PIC.RAW\nOBSERVER ( POS ( 0 0 -5 ) LOOKAT ( 0 0 0 ) )\n" + ball,
       true},
      {"none anywhere", quiet + "SKY ( ZENITH ( 0 0 1 ) )\n" + ball, false},
      {"the sky", quiet + "SKY ( ZENITH ( 0 0 1 ) DITHER 1 )\n" + ball, true},
      {"an object in a group",
       quiet + "BEGIN_BBOX\n" + ball + "SPHERE ( POS ( 3 0 0 ) RADIUS 1 DITHER 2 )\nEND_BBOX\n",
       true},
      {"a pattern shape",
       quiet + "PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( RADIUS 0.3 DITHER 4 ) )\n" +
           "SPHERE ( POS ( 0 0 0 ) RADIUS 1 PATTERN P )\n",
       true},
  };
  for (const dither_case& c : cases) {
    prepare_scene(c.scene);
    EXPECT_EQ(scene_can_dither(), c.dithers) << c.name;
    if (c.dithers) continue;
    // Without counting, every scanline starts where the generator starts.
    const std::vector<int16_t> starts = count_dither_starts(2);
    // These scenes set no YRES, so the picture has its default 480 scanlines, and each one starts
    // at DITHER_START.
    EXPECT_EQ(starts, std::vector<int16_t>(480, DITHER_START)) << c.name;
  }
}

TEST(DitherStartsTest, AdvanceEqualsStepping) {
  // The generator has the full period of 65536.
  int16_t state = DITHER_START;
  // Steps 65536 times: the state must not come back early, and it must be back after the last
  // step.
  for (int i = 0; i < 65536; ++i) {
    dither_random(state);
    if (i < 65535) {
      ASSERT_NE(state, DITHER_START) << i;
    }
  }
  EXPECT_EQ(state, DITHER_START);

  for (const int16_t start :
       {int16_t{DITHER_START}, int16_t{-1}, int16_t{-32768}, int16_t{12345}}) {
    for (const uint64_t draws : {0ull, 1ull, 2ull, 3ull, 64ull, 1000ull, 65535ull, 65536ull,
                                 65537ull, 1000000007ull, 0xFFFFFFFFFFFFFFFFull}) {
      int16_t stepped = start;
      // Stepping draws mod 65536 times, at most 65535 steps, is the reference. 0xFFFFFFFFFFFFFFFF
      // leaves 65535 steps and 1000000007 leaves 51719.
      for (uint64_t i = 0; i < draws % 65536; ++i) dither_random(stepped);
      EXPECT_EQ(dither_advance(start, draws), stepped) << start << " + " << draws;
    }
  }
}

}  // namespace
