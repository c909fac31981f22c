// Every example scene rendered whole: the raw file, the report and the exit
// status are pinned, so refactoring cannot move a single byte unnoticed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/vexa/support/support.h"

namespace {

// 64-bit FNV-1a, printed as 16 hex digits.
std::string fingerprint(const std::string& data) {
  // FNV-1a with the standard 64-bit offset basis and prime. Each byte goes through unsigned char
  // so that bytes above 0x7f are not sign-extended before the XOR.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : data) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // Sixteen hex digits plus the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

struct scene_case {
  const char* scene;  // file in scenes/, without .vexa
  const char* raw;    // the raw file the scene names
  std::size_t raw_size;
  const char* raw_hash;
  const char* out_hash;  // standard output
};

// Built once on the first call and shared by the parameterised suite and the coverage check, so
// both see the same list.
const std::vector<scene_case>& scene_cases() {
  static const std::vector<scene_case> cases = {
      {"ball", "BALL.RAW", 192404, "73646a0d67bbcd4d", "5e2175dabb4e35da"},
      {"checker", "CHECKER.RAW", 192404, "8d4a61ab8f8af7e9", "aca34aa3d77b136f"},
      {"glass", "GLASS.RAW", 192404, "d5ce8cd0308a15b3", "4732cb273838a1f4"},
      {"holes", "HOLES.RAW", 192404, "3e272782027f9432", "81d0acf5f64fde25"},
      {"instances", "FOREST.RAW", 192404, "e618f25eeac14d74", "3eff0384b8c0cf40"},
      {"mirrors", "MIRRORS.RAW", 192404, "9e8549fb557bc5b9", "9cc30ce24a814aaa"},
      {"polygons", "STARS.RAW", 192404, "532a67fd558b2283", "5a5d1c0e9a9d2993"},
      {"quadrics", "QUADRICS.RAW", 192404, "b75e3450327eaae3", "2efe53234b0a9a8e"},
      {"rings", "RINGS.RAW", 192404, "37c9324ab6a731ca", "b817d12f2fad23d8"},
  };
  return cases;
}

std::string scene_path(const std::string& name) {
  return std::string(VEXA_SOURCE_DIR) + "/scenes/" + name + ".vexa";
}

class SceneTest : public ::testing::TestWithParam<scene_case> {};

// Size, file hash and output hash must all match, and nothing may appear on standard error. A
// single changed byte in either stream changes its fingerprint.
TEST_P(SceneTest, RendersTheSameBytes) {
  const scene_case& c = GetParam();
  const std::string scene = read_file(scene_path(c.scene));
  ASSERT_FALSE(scene.empty()) << scene_path(c.scene);
  const run_result run = run_vexa(scene);
  EXPECT_EQ(run.status, 0) << run.out;
  const std::string raw = read_file(run.dir + "/" + c.raw);
  EXPECT_EQ(raw.size(), c.raw_size);
  EXPECT_EQ(fingerprint(raw), c.raw_hash);
  EXPECT_EQ(fingerprint(run.out), c.out_hash) << run.out;
  EXPECT_EQ(run.err, "");
}

// Each test is named after its scene, so scene names must stay valid test-name characters.
INSTANTIATE_TEST_SUITE_P(Examples, SceneTest, ::testing::ValuesIn(scene_cases()),
                         [](const ::testing::TestParamInfo<scene_case>& info) {
                           return std::string(info.param.scene);
                         });

// A scene added to scenes/ must be added to the table above.
TEST(SceneTableTest, CoversEveryExampleScene) {
  // This only checks that every .vexa file is listed. A listed scene without a file fails in
  // RendersTheSameBytes instead, because its text reads empty.
  std::set<std::string> listed;
  for (const scene_case& c : scene_cases()) listed.insert(c.scene);
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(VEXA_SOURCE_DIR) + "/scenes")) {
    if (entry.path().extension() != ".vexa") continue;
    EXPECT_EQ(listed.count(entry.path().stem().string()), 1U) << entry.path();
  }
}

}  // namespace
