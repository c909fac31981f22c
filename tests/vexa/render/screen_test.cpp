/*
 * Drives trace_screen directly on a world built by hand, without parsing a scene, and checks the
 * raw file bytes and the printed progress. The fixture owns a temporary directory and its PIC.RAW.
 * A test calls size, usually surround, and then render. render sets up the observer, opens the
 * output, traces with standard output captured, and closes the output before the file is read. The
 * world is global, so a test that renders more than once calls fresh_world before each pass.
 */
#include "render/screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/world.h"
#include "geom/object_ops.h"
#include "render/camera.h"
#include "render/raw_file.h"
#include "tests/vexa/support/support.h"

namespace {

constexpr vector ZERO{0.0f, 0.0f, 0.0f};

// A small picture of a hand-built world: the eye at the origin looking
// along +z, written to a temporary file.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vexa_screen_XXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/PIC.RAW";
    fresh_world();
  }

  void fresh_world() {
    reset_world();
    // A new context restarts the counters and the dither state that a trace accumulates.
    context = tracer_context{};
    world.line_number = -1;
    // Points into path_, which must stay unchanged while the world may open the file.
    world.file_name = path_.c_str();
    const vector direction{0.0f, 0.0f, 3.0f};
    const vector up{0.0f, 1.0f, 0.0f};
    // The eye is at the origin, looking along +z with +y up.
    world.observer = create_object(OBSERVER, ZERO, direction, up, ZERO, nullptr, nullptr, nullptr,
                                   nullptr, ZERO, ZERO, 0.0, 0.0, 0.0);
  }
  void TearDown() override {
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
  }

  void size(int16_t width, int16_t height) {
    world.width = width;
    world.height = height;
    // The halves round down, so width 3 gives half_width 1; the scan range covers every scanline.
    world.half_width = static_cast<int16_t>(width / 2);
    world.half_height = static_cast<int16_t>(height / 2);
    world.first_scan = 0;
    world.last_scan = static_cast<int16_t>(height - 1);
  }

  // Renders and returns what was printed.
  std::string render() {
    setup_observer();
    open_output();
    testing::internal::CaptureStdout();
    trace_screen(context);
    std::string printed = testing::internal::GetCapturedStdout();
    close_output();
    return printed;
  }

  // A sphere around the eye fills every pixel with one colour.
  static void surround(int16_t r, int16_t g, int16_t b) {
    // A radius of 100 around the eye puts every primary ray inside the sphere, so each pixel gets
    // the same colour on the 0 to 63 scale.
    color_info c{};
    c.amb = {r, g, b};
    c.diff = {63, 63, 63};
    c.index = 1.0f;
    const vector radius{100.0f, 0.0f, 0.0f};
    world.tree = create_object(SPHERE, ZERO, radius, ZERO, ZERO, &c, nullptr, nullptr, nullptr,
                               ZERO, ZERO, 0.0, 1.0, 1.0);
    // No loader runs here, so the sphere is prepared by hand before tracing.
    object_ops[SPHERE].prepare(*world.tree);
  }

  std::string dir_;
  std::string path_;
  tracer_context context;
};

TEST_F(ScreenTest, TwoByTwoPictureIsTwentyBytes) {
  size(2, 2);
  surround(10, 20, 30);
  EXPECT_EQ(render(), "Scanline #: 1\n");
  const std::string expected(
      "\x02\x00\x02\x00"
      "\x00\x00\x0a\x0a\x14\x14\x1e\x1e"
      "\x01\x00\x0a\x0a\x14\x14\x1e\x1e",
      20);
  EXPECT_EQ(read_file(path_), expected);
  EXPECT_EQ(context.counters.primary_rays, 4);
}

TEST_F(ScreenTest, OnlyTheScanlinesAskedForAreWritten) {
  struct scan_case {
    int16_t first, last;
    std::string printed;
    std::string records;
  };
  const scan_case cases[] = {
      {1, 2, "Scanline #: 1\n", std::string("\x01\x00\x05\x05\x05\x02\x00\x05\x05\x05", 10)},
      {2, 1, "", ""},
      // Beyond the picture's height the records go on.
      {3, 4, "Scanline #: 3\n", std::string("\x03\x00\x05\x05\x05\x04\x00\x05\x05\x05", 10)},
  };
  for (const scan_case& c : cases) {
    // The world is global, so each case starts from a fresh one.
    fresh_world();
    size(1, 3);
    surround(5, 5, 5);
    world.first_scan = c.first;
    world.last_scan = c.last;
    EXPECT_EQ(render(), c.printed);
    EXPECT_EQ(read_file(path_), std::string("\x01\x00\x03\x00", 4) + c.records);
  }
}

TEST_F(ScreenTest, NegativeComponentsAreWrittenAsZero) {
  size(1, 1);
  // -5 is clamped to byte 0, while 40 and 63 are written unchanged as 0x28 and 0x3f.
  surround(-5, 40, 63);
  render();
  EXPECT_EQ(read_file(path_), std::string("\x01\x00\x01\x00\x00\x00\x00\x28\x3f", 9));
}

TEST_F(ScreenTest, CentrePixelLooksAlongTheViewingDirection) {
  // The sky shows the horizon colour only for a direction without y.
  color_info sky_info{};
  world.sky = create_object(SKY, ZERO, ZERO, ZERO, ZERO, &sky_info, nullptr, nullptr, nullptr, ZERO,
                            ZERO, 0.0, 0.0, 0.0);
  world.horizon_color = {0, 63, 0};
  world.zenith_color = {63, 0, 0};
  world.focal_length = 0.2f;  // pixels one direction unit apart
  size(3, 3);
  render();
  const std::string data = read_file(path_);
  // Three records of 2 + 3 × 3 bytes follow the four-byte header.
  ASSERT_EQ(data.size(), 4u + 3u * (2u + 9u));
  // Record of scanline 1 (the centre), pixel 1: red, green and blue bytes.
  const std::size_t centre = 4 + 11 + 2;
  EXPECT_EQ(data[centre + 1], 0);
  EXPECT_EQ(data[centre + 3 + 1], 63);
  // Scanline 0 looks up along (h, 1, 1): half zenith.
  const std::size_t top = 4 + 2;
  // Halfway between horizon and zenith, red and green are each 63 / 2 rounded down, which is 31.
  EXPECT_EQ(data[top + 1], 31);
  EXPECT_EQ(data[top + 3 + 1], 31);
}

TEST_F(ScreenTest, WidePicturesRender) {
  size(1000, 1);
  surround(1, 2, 3);
  render();
  // 4 + 2 + 3 × 1000 = 3006 bytes; a width above 255 needs both header bytes.
  EXPECT_EQ(read_file(path_).size(), 4u + 2u + 3u * 1000u);
}

}  // namespace
