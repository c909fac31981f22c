// Scenes from the fuzzer are read, prepared and traced as a tiny picture
// sent to /dev/null. Every input starts from a fresh world; a fatal error
// is the expected end of most of them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/tracer_context.h"
#include "core/world.h"
#include "geom/prepare.h"
#include "render/camera.h"
#include "render/progress.h"
#include "render/raw_file.h"
#include "render/screen.h"
#include "scene/lexer.h"
#include "scene/world_commands.h"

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

void render(std::FILE* scene) {
  lexer_open(scene);
  parse_world();
  bound_tree(world.tree);
  prepare_tree(world.tree);
  cap_picture();
  setup_observer();
  open_output();
  tracer_context context;
  trace_screen(context);
  close_output();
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
