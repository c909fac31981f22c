/*
 * Rebuilds the global world for in-process tests: reset_world empties the heap, zeroes the line
 * counter and restores defaults; load_scene then parses scene text into the world.
 */
#include <cstdio>

#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/vector.h"
#include "core/world.h"
#include "scene/lexer.h"
#include "scene/world_commands.h"
#include "tests/vexa/support/support.h"

void reset_world() {
  heap_reset();
  world.line_number = 0;
  set_world_defaults();
}

void load_scene(const std::string& scene) {
  reset_world();
  std::FILE* in = fmemopen(const_cast<char*>(scene.data()), scene.size(), "rb");
  // An empty scene is read from /dev/null instead of from the memory stream.
  if (scene.empty()) in = std::fopen("/dev/null", "rb");
  lexer_open(in);
  // The stream is closed on any exception, so a fatal error while parsing still releases it before
  // the error reaches the test.
  try {
    parse_world();
  } catch (...) {
    std::fclose(in);
    throw;
  }
  std::fclose(in);
}
