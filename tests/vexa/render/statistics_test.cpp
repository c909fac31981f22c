/*
 * Pins the exact text of print_statistics and the summing operator of tracer_counters. The report
 * takes the object and lamp counts and the file name from the global world, and every other figure
 * from the tracer_counters total passed in. Counts are padded to eight columns, and wider numbers
 * simply extend the line.
 */
#include "render/statistics.h"

#include <gtest/gtest.h>

#include "core/world.h"
#include "tests/vexa/support/support.h"

namespace {

TEST(StatisticsTest, ReportFormats) {
  reset_world();
  world.object_count = 7;
  world.lamp_count = 12345;
  tracer_counters totals;
  totals.intersect_tests = 3000000000LL;  // beyond 32 bits
  totals.object_hits = 100;
  totals.bbox_hits = 23;
  totals.primary_rays = 307200;
  totals.lamp_rays = 5;
  totals.secondary_rays = 123456789;
  totals.pattern_checks = 0;
  world.file_name = "PIC.RAW";
  testing::internal::CaptureStdout();
  print_statistics(totals);
  // Total Intersections is object plus bbox hits, 100 + 23 = 123. Rays traced is primary plus lamp
  // plus secondary, 307200 + 5 + 123456789 = 123763994.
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

TEST(StatisticsTest, CountersOfSeveralContextsAddUp) {
  tracer_counters a;
  a.intersect_tests = 1;
  a.object_hits = 2;
  a.bbox_hits = 3;
  a.primary_rays = 4;
  a.lamp_rays = 5;
  a.secondary_rays = 6;
  a.pattern_checks = 7;
  tracer_counters b;
  b.intersect_tests = 10;
  b.object_hits = 20;
  b.bbox_hits = 30;
  b.primary_rays = 40;
  b.lamp_rays = 50;
  b.secondary_rays = 60;
  b.pattern_checks = 70;
  // Starting from a default-constructed object, the sums come out exact, so default construction
  // zeroes every counter.
  tracer_counters sum;
  sum += a;
  sum += b;
  EXPECT_EQ(sum.intersect_tests, 11);
  EXPECT_EQ(sum.object_hits, 22);
  EXPECT_EQ(sum.bbox_hits, 33);
  EXPECT_EQ(sum.primary_rays, 44);
  EXPECT_EQ(sum.lamp_rays, 55);
  EXPECT_EQ(sum.secondary_rays, 66);
  EXPECT_EQ(sum.pattern_checks, 77);
}

}  // namespace
