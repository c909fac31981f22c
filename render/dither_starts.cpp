/*
 * Works out the dither generator state at the start of each scanline before the full render. If no
 * object, pattern shape or sky dithers, every scanline simply starts at DITHER_START. Otherwise
 * worker threads claim scanlines from a shared atomic counter and trace each one in counting mode
 * to tally its draws. The states are then chained one after another through dither_advance. A
 * scanline whose count throws cuts the result off after that line.
 */
#include "render/dither_starts.h"

#include <algorithm>
#include <atomic>

#include "core/dither.h"
#include "core/object_node.h"
#include "core/pattern_record.h"
#include "core/tracer_context.h"
#include "core/world.h"
#include "render/scanline.h"
#include "render/worker_team.h"

namespace {

// Walks the object list and every BBOX child list depth first, returning true at the first
// non-BBOX node that dithers; a BBOX's own dither is never read.
bool tree_can_dither(object_node* tree) {
  // Groups nest deeply: a stack of lists rather than recursion.
  std::vector<object_node*> lists{tree};
  while (!lists.empty()) {
    object_node* node = lists.back();
    lists.pop_back();
    for (; node != nullptr; node = node->next) {
      if (node->type == BBOX) {
        lists.push_back(node->child);
      } else if (node->cinfo.dither != 0) {
        return true;
      }
    }
  }
  return false;
}

// Only the shapes hanging off each pattern are checked, not the pattern records themselves.
bool patterns_can_dither() {
  for (const pattern_record* p = world.patterns; p != nullptr; p = p->next) {
    for (const pattern_record* shape = p->shapes; shape != nullptr; shape = shape->next) {
      if (shape->cinfo.dither != 0) return true;
    }
  }
  return false;
}

int scanline_count() {
  // With first_scan 10 and last_scan 19 this gives 10; a reversed range gives 0 rather than a
  // negative count.
  return world.last_scan < world.first_scan ? 0 : world.last_scan - world.first_scan + 1;
}

// The draws scanline y makes; throws what tracing it throws.
uint64_t count_scanline_draws(tracer_context& context, object_node& ray, int y,
                              scanline_pixels& scratch) {
  context.counting_draws = true;
  // The tally is zeroed on each call because one context serves every line its worker claims.
  context.dither_draws = 0;
  trace_scanline(context, ray, y, scratch);
  return context.dither_draws;
}

}  // namespace

bool scene_can_dither() {
  if (world.sky != nullptr && world.sky->cinfo.dither != 0) return true;
  return tree_can_dither(world.tree) || patterns_can_dither();
}

std::vector<int16_t> count_dither_starts(int threads, const search_index* index) {
  const int lines = scanline_count();
  if (!scene_can_dither())
    return std::vector<int16_t>(static_cast<std::size_t>(lines), DITHER_START);

  std::vector<uint64_t> draws(static_cast<std::size_t>(lines));
  std::atomic<int> next_line{0};
  // Holds the lowest scanline index whose count threw; starting it at lines means no line has
  // failed.
  std::atomic<int> first_failed{lines};
  {
    // At least one worker and never more workers than lines, so zero lines still gets one worker,
    // which finds nothing to do.
    worker_team team(std::max(1, std::min(threads, lines)), [&](int) {
      tracer_context context;  // its counters are thrown away: the full trace counts
      context.index = index;
      object_node ray = make_ray();
      scanline_pixels scratch = make_scanline_pixels();
      // Lines past a known failure are skipped, since their states are never returned.
      for (int i = next_line++; i < lines && i < first_failed; i = next_line++) {
        try {
          draws[static_cast<std::size_t>(i)] =
              count_scanline_draws(context, ray, world.first_scan + i, scratch);
        } catch (...) {
          int failed = first_failed;
          // Lowers first_failed to i unless a smaller failure is already recorded;
          // compare_exchange_weak reloads failed on each miss, so the loop ends once i is no
          // longer below it.
          while (i < failed && !first_failed.compare_exchange_weak(failed, i)) {
          }
        }
      }
    });
  }

  const int known = first_failed < lines ? first_failed + 1 : lines;
  std::vector<int16_t> starts(static_cast<std::size_t>(known));
  int16_t state = DITHER_START;
  // Each state depends on the draws of every earlier line, so this chaining runs on one thread
  // after all the counts are in.
  for (int i = 0; i < known; ++i) {
    starts[static_cast<std::size_t>(i)] = state;
    state = dither_advance(state, draws[static_cast<std::size_t>(i)]);
  }
  return starts;
}
