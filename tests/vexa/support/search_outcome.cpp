/*
 * Runs one top-level find_nearest on the loaded world and records its result, distances, shadow
 * filter and work counters in a search_outcome. Floats are stored as raw bits, so comparing two
 * outcomes tells whether the indexed search reproduced the plain walk exactly.
 */
#include "tests/vexa/support/search_outcome.h"

#include <bit>

#include "core/tracer_context.h"
#include "core/world.h"
#include "shade/ray_bundle.h"
#include "shade/trace.h"

// Every field except covered is compared. Bit equality tells -0 from +0 and compares NaN by its
// bits, which float == would not.
bool search_outcome::operator==(const search_outcome& other) const {
  return hit == other.hit && nearest_bits == other.nearest_bits &&
         shadow_stop == other.shadow_stop && filter_bits[0] == other.filter_bits[0] &&
         filter_bits[1] == other.filter_bits[1] && filter_bits[2] == other.filter_bits[2] &&
         intersect_tests == other.intersect_tests && object_hits == other.object_hits &&
         bbox_hits == other.bbox_hits && pattern_checks == other.pattern_checks;
}

std::ostream& operator<<(std::ostream& out, const search_outcome& o) {
  // Only the first filter component is printed, although all three are compared.
  return out << "hit " << o.hit << " nearest " << std::bit_cast<float>(o.nearest_bits) << " stop "
             << o.shadow_stop << " filter " << std::bit_cast<float>(o.filter_bits[0]) << " tests "
             << o.intersect_tests << " object hits " << o.object_hits << " bbox hits "
             << o.bbox_hits << " pattern checks " << o.pattern_checks;
}

search_outcome search(const object_node& ray, int16_t shadow, const search_index* index,
                      const std::vector<vector>* run) {
  tracer_context context;
  context.index = index;
  // When run is given, the bundle is prepared from the ray's origin before the search, so the
  // search can use it.
  if (run != nullptr) prepare_bundle(context, ray.loc, run->data(), static_cast<int>(run->size()));
  // nearest starts at -1 and the filter at white. The filter is passed only in shadow mode, so
  // otherwise its bits stay those of 1.0.
  float nearest = -1.0f;
  vector filter{1.0f, 1.0f, 1.0f};
  search_outcome o{};
  o.hit =
      find_nearest(context, world.tree, ray, nearest, shadow, 1, shadow != 0 ? &filter : nullptr);
  o.nearest_bits = std::bit_cast<uint32_t>(nearest);
  o.shadow_stop = context.shadow_stop;
  o.filter_bits[0] = std::bit_cast<uint32_t>(filter.x);
  o.filter_bits[1] = std::bit_cast<uint32_t>(filter.y);
  o.filter_bits[2] = std::bit_cast<uint32_t>(filter.z);
  o.intersect_tests = context.counters.intersect_tests;
  o.object_hits = context.counters.object_hits;
  o.bbox_hits = context.counters.bbox_hits;
  o.pattern_checks = context.counters.pattern_checks;
  // covered is recorded for callers that want it, but operator== leaves it out.
  o.covered = context.bundle.covered_rays;
  return o;
}
