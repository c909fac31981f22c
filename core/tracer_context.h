#pragma once
// What changes while rays are traced: the search state of the nearest-hit
// walk, the entry point of the last transmitted ray, the dither generator and
// the statistics counters. Each thread that traces owns one; the world record
// stays read-only meanwhile.
#include <cstdint>
#include <vector>

#include "core/dither.h"
#include "core/object_node.h"
#include "core/ray_bundle.h"
#include "core/search_scratch.h"
#include "core/vector.h"

struct tracer_counters {
  int64_t intersect_tests = 0;
  int64_t object_hits = 0;
  int64_t bbox_hits = 0;
  int64_t primary_rays = 0;
  int64_t lamp_rays = 0;
  int64_t secondary_rays = 0;
  int64_t pattern_checks = 0;
};

tracer_counters& operator+=(tracer_counters& sum, const tracer_counters& part);

// The bounding hierarchies of the world's lists (shade/list_hierarchy.h).
struct search_index;

struct tracer_context {
  // Search state of find_nearest.
  object_node* nearest_hit = nullptr;
  int16_t shadow_stop = 0;
  // Lists still to be walked after the group being searched; kept between
  // searches so that a search allocates nothing once the deepest nesting
  // has been seen.
  std::vector<object_node*> pending;
  // The hierarchies searches go through, shared and read-only; null for the
  // plain walk everywhere.
  const search_index* index = nullptr;
  // Working space of the accelerated search, this tracer's own.
  search_scratch search;
  // The primary rays of the run of pixels being traced.
  ray_bundle bundle;

  // Where the last ray coming from outside was transmitted into an object.
  vector entry_point{0.0f, 0.0f, 0.0f};

  int16_t dither_state = DITHER_START;

  // While set, the tracer only follows the ray tree: lamps are not lit and
  // the dither step adds its draws to dither_draws instead of making them.
  // How many draws a pixel makes depends on its hits and their attributes
  // only, so this gives each scanline's share of the generator's sequence.
  bool counting_draws = false;
  uint64_t dither_draws = 0;

  tracer_counters counters;
};
