/*
 * Prints the end-of-run report: the scene's object and lamp counts, the summed ray counters and
 * the raw file's name.
 */
#include "render/statistics.h"

#include <cstdio>

#include "core/world.h"

namespace {

void print_count(const char* label, int64_t value) {
  // The value is left-aligned in at least eight characters, padded after it.
  std::printf("%s: %-8lld\n", label, static_cast<long long>(value));
}

}  // namespace

void print_statistics(const tracer_counters& totals) {
  std::fputs("World Statistics:\n", stdout);
  std::printf("  Objects:      %4d\n", static_cast<int>(world.object_count));
  std::printf("  Lamps:        %4d\n", static_cast<int>(world.lamp_count));
  print_count("  Intersect tests         ", totals.intersect_tests);
  // The total counts object hits and bounding-box hits together.
  print_count("  Total Intersections     ", totals.object_hits + totals.bbox_hits);
  print_count("     Object intersections ", totals.object_hits);
  print_count("     Bbox   intersections ", totals.bbox_hits);
  // Rays traced is the sum of primary, lamp and reflected or transmitted rays.
  print_count("  Rays traced             ",
              totals.primary_rays + totals.lamp_rays + totals.secondary_rays);
  print_count("     Primary              ", totals.primary_rays);
  print_count("     To lamps             ", totals.lamp_rays);
  print_count("     Refl. or Trans.      ", totals.secondary_rays);
  print_count("  Pattern match checks    ", totals.pattern_checks);
  // With no file name, the line still prints, with nothing after the colon.
  std::printf("\n  Data sent to: %s\n\n", world.file_name != nullptr ? world.file_name : "");
}
