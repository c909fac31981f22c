#pragma once
// The members of a short list a ray may meet, tested four at a time against
// their own boxes. A member whose bit is clear would report no hit: the plain
// walk counts its test without running it.
#include <cstdint>

#include "shade/list_hierarchy.h"
#include "shade/wide_box_test.h"

// Bit p set when member p of the list may report a hit. The list must have
// lanes (first_lane != NO_LIST).
template <bool slab_axes>
inline uint32_t members_met(const search_index& index, const list_record& list,
                            const lane_ray& lanes, const search_ray& ray) {
  uint32_t reached = 0;
  const wide_node* node = &index.lane_nodes[list.first_lane];
  for (uint32_t first = 0; first < list.length; first += 4, ++node)
    reached |= wide_node_reaches<slab_axes>(*node, lanes, ray) << first;
  return list.always_met | (reached & list.lane_members);
}
