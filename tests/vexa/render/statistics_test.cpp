#include "render/statistics.h"

#include <gtest/gtest.h>

#include "core/world.h"
#include "tests/vexa/support/support.h"

namespace {

TEST(StatisticsTest, ReportFormats) {
  reset_world();
  world.object_count = 7;
  world.lamp_count = 12345;
  world.intersect_tests = 3000000000LL;  // beyond 32 bits
  world.object_hits = 100;
  world.bbox_hits = 23;
  world.primary_rays = 307200;
  world.lamp_rays = 5;
  world.secondary_rays = 123456789;
  world.pattern_checks = 0;
  world.file_name = "PIC.RAW";
  testing::internal::CaptureStdout();
  print_statistics();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "World Statistics:\n"
            "  Objects:         7\n"
            "  Lamps:        12345\n"
            "  Intersect tests         : 3000000000\n"
            "  Total Intersections     : 123     \n"
            "     Object intersections : 100     \n"
            "     Bbox   intersections : 23      \n"
            "  Rays traced             : 123763994\n"
            "     Primary              : 307200  \n"
            "     To lamps             : 5       \n"
            "     Refl. or Trans.      : 123456789\n"
            "  Pattern match checks    : 0       \n"
            "\n  Data sent to: PIC.RAW\n\n");
}

}  // namespace
