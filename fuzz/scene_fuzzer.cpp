// Scenes from the fuzzer are read, prepared and traced as a tiny picture
// sent to /dev/null, once with the plain walk and once with the search
// index: any difference between the two pictures, counters or failures is
// a finding. Every input starts from a fresh world; a fatal error is the
// expected end of most of them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/tracer_context.h"
#include "core/world.h"
#include "geom/prepare.h"
#include "render/camera.h"
#include "render/png_picture.h"
#include "render/progress.h"
#include "render/raw_file.h"
#include "render/screen.h"
#include "scene/lexer.h"
#include "scene/world_commands.h"
#include "shade/list_hierarchy.h"

namespace {

// Small enough that no input traces for long: a few hundred nodes and at
// most 8 by 8 pixels.
constexpr int64_t NODE_BUDGET = 400;
constexpr int16_t MAX_SIDE = 8;

void fresh_world() {
  heap_reset();
  heap_set_node_budget(NODE_BUDGET);
  world.line_number = -1;
  set_world_defaults();
}

// The picture shrinks to a corner of at most MAX_SIDE scanlines of
// MAX_SIDE pixels; the camera keeps the scene's settings.
void cap_picture() {
  world.width = std::clamp<int16_t>(world.width, 0, MAX_SIDE);
  world.first_scan = std::clamp<int16_t>(world.first_scan, -MAX_SIDE, MAX_SIDE);
  world.last_scan = std::clamp<int16_t>(world.last_scan, -MAX_SIDE,
                                        static_cast<int16_t>(world.first_scan + MAX_SIDE - 1));
  world.file_name = "/dev/null";
}

// What one trace of the capped picture gave.
struct trace_outcome {
  std::vector<uint8_t> pixels;  // scanlines 0 to 2 * MAX_SIDE - 1
  tracer_counters counters;
  std::optional<int> failure;  // the code of a fatal error during the trace
};

trace_outcome trace_once(const search_index* index) {
  trace_outcome outcome;
  png_picture copy(world.width, 2 * MAX_SIDE);
  copy_scanlines_to(&copy);
  open_output();
  tracer_context context;
  context.index = index;
  try {
    trace_screen(context);
    close_output();
  } catch (const fatal_exit& failure) {
    outcome.failure = failure.code;
    discard_output();
  }
  copy_scanlines_to(nullptr);
  outcome.pixels = copy.rgb();
  outcome.counters = context.counters;
  return outcome;
}

bool same_counters(const tracer_counters& a, const tracer_counters& b) {
  return a.intersect_tests == b.intersect_tests && a.object_hits == b.object_hits &&
         a.bbox_hits == b.bbox_hits && a.primary_rays == b.primary_rays &&
         a.lamp_rays == b.lamp_rays && a.secondary_rays == b.secondary_rays &&
         a.pattern_checks == b.pattern_checks;
}

void render(std::FILE* scene) {
  lexer_open(scene);
  parse_world();
  bound_tree(world.tree);
  prepare_tree(world.tree);
  cap_picture();
  setup_observer();
  const search_index index = build_search_index(world.tree);
  const trace_outcome plain = trace_once(nullptr);
  const trace_outcome accelerated = trace_once(&index);
  // A failed trace stops where its worker was: only the failure and the
  // scanlines before it are defined, not the counters.
  const bool counters_defined = !plain.failure.has_value();
  if (plain.pixels != accelerated.pixels || plain.failure != accelerated.failure ||
      (counters_defined && !same_counters(plain.counters, accelerated.counters))) {
    std::fputs("the search index changed the picture, a counter or a failure\n", stderr);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Reports and progress lines would drown the fuzzer's own.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  set_progress_lines(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fresh_world();
  std::FILE* scene =
      size == 0 ? std::fopen("/dev/null", "rb") : fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (scene == nullptr) return 0;
  try {
    render(scene);
  } catch (const fatal_exit&) {
    discard_output();
  }
  std::fclose(scene);
  return 0;
}
