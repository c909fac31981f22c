/*
 * Tests setup_observer, which turns the world's observer node into a unit view direction,
 * horizontal and vertical camera vectors and a rescaled focal_length. It reports fatal code 1
 * without an observer and 2 for a degenerate view. Each case installs an observer with observe on
 * the fixture's world and then reads the results back from world.
 */
#include "render/camera.h"

#include <gtest/gtest.h>

#include "core/object_node.h"
#include "core/world.h"
#include "tests/vexa/support/support.h"
#include "tests/vexa/support/world_test.h"

namespace {

constexpr vector ZERO{0.0f, 0.0f, 0.0f};

class CameraTest : public world_test<> {
 protected:
  // Places the eye at the origin, passing direction and up as the node's two vectors; every other
  // argument is zero or null.
  static void observe(const vector& direction, const vector& up) {
    world.observer = create_object(OBSERVER, ZERO, direction, up, ZERO, nullptr, nullptr, nullptr,
                                   nullptr, ZERO, ZERO, 0.0, 0.0, 0.0);
  }
};

// EXPECT_FLOAT_EQ allows a few units in the last place for the normalised vectors.
void expect_vector(const vector& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST_F(CameraTest, BuildsTheViewingBasis) {
  observe({0.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 0.0f});
  setup_observer();
  expect_vector(world.observer->vect1, 0.0f, 0.0f, 1.0f);
  expect_vector(world.cam_horizontal, 1.0f, 0.0f, 0.0f);
  expect_vector(world.cam_vertical, 0.0f, 1.0f, 0.0f);
  EXPECT_EQ(world.focal_length, 250.0f);
}

// Up (0,3,3) has a part (0,0,3) along the view; with it removed, (0,3,0) normalises to the
// vertical (0,1,0).
TEST_F(CameraTest, OnlyThePartOfUpAcrossTheViewCounts) {
  observe({0.0f, 0.0f, 2.0f}, {0.0f, 3.0f, 3.0f});
  world.focal_length = 0.1f;
  setup_observer();
  expect_vector(world.cam_horizontal, 1.0f, 0.0f, 0.0f);
  expect_vector(world.cam_vertical, 0.0f, 1.0f, 0.0f);
  // The factor is 5 although the direction's length is 2: the float focal length is widened,
  // multiplied by 5 in double and rounded back, which EXPECT_EQ requires exactly.
  EXPECT_EQ(world.focal_length, static_cast<float>(static_cast<double>(0.1f) * 5.0));
}

TEST_F(CameraTest, Errors) {
  struct camera_case {
    bool has_observer;
    vector direction, up;
    float focal_length;
    int code;
  };
  // Code 0 means no report at all; a negative focal length is accepted and only zero is rejected.
  const camera_case cases[] = {
      {false, ZERO, ZERO, 50.0f, 1},
      {true, ZERO, {0.0f, 1.0f, 0.0f}, 50.0f, 2},                // eye at the point looked at
      {true, {0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 50.0f, 2},  // UP along the view
      {true, {0.0f, 0.0f, 1.0f}, ZERO, 50.0f, 2},                // no UP
      {true, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, 0.0f, 2},   // every pixel would divide by 0
      {true, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, -1.0f, 0},
  };
  for (const camera_case& c : cases) {
    // Each case starts from a fresh world; the expected reports carry no input-line part.
    reset_world();
    world.line_number = -1;
    if (c.has_observer) observe(c.direction, c.up);
    world.focal_length = c.focal_length;
    const char* const expected = c.code == 1   ? "\nFatal error code 1: no observer defined\n"
                                 : c.code == 2 ? "\nFatal error code 2: illegal parameter\n"
                                               : "";
    EXPECT_EQ(fatal_report_of(setup_observer), expected);
  }
}

}  // namespace
