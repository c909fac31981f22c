#pragma once
// One top-level search of the loaded world, with everything a caller of
// find_nearest can observe, so the accelerated search can be compared with
// the plain walk ray by ray.
#include <cstdint>
#include <ostream>
#include <vector>

#include "core/object_node.h"
#include "core/vector.h"

struct search_index;

struct search_outcome {
  object_node* hit;
  uint32_t nearest_bits;
  int16_t shadow_stop;
  uint32_t filter_bits[3];
  int64_t intersect_tests, object_hits, bbox_hits, pattern_checks;
  uint64_t covered;  // rays a bundle covered; not compared

  bool operator==(const search_outcome& other) const;
};

std::ostream& operator<<(std::ostream& out, const search_outcome& o);

// Searches world.tree along the ray (shadow mode when shadow is 1) through
// the index, or by the plain walk when index is null. run: directions from
// the ray's origin to make a bundle of first, or null.
search_outcome search(const object_node& ray, int16_t shadow, const search_index* index,
                      const std::vector<vector>* run = nullptr);
