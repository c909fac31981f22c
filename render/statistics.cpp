#include "render/statistics.h"

#include <cstdio>

#include "core/world.h"

namespace {

void print_count(const char* label, int64_t value) {
  std::printf("%s: %-8lld\n", label, static_cast<long long>(value));
}

}  // namespace

void print_statistics() {
  std::fputs("World Statistics:\n", stdout);
  std::printf("  Objects:      %4d\n", static_cast<int>(world.object_count));
  std::printf("  Lamps:        %4d\n", static_cast<int>(world.lamp_count));
  print_count("  Intersect tests         ", world.intersect_tests);
  print_count("  Total Intersections     ", world.object_hits + world.bbox_hits);
  print_count("     Object intersections ", world.object_hits);
  print_count("     Bbox   intersections ", world.bbox_hits);
  print_count("  Rays traced             ",
              world.primary_rays + world.lamp_rays + world.secondary_rays);
  print_count("     Primary              ", world.primary_rays);
  print_count("     To lamps             ", world.lamp_rays);
  print_count("     Refl. or Trans.      ", world.secondary_rays);
  print_count("  Pattern match checks    ", world.pattern_checks);
  std::printf("\n  Data sent to: %s\n\n", world.file_name != nullptr ? world.file_name : "");
}
