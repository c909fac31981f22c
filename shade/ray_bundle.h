#pragma once
// Bundles of primary rays: made for a run of pixels before they are traced,
// then used by the search for every ray the bundle covers. A covered ray has
// the bundle's origin and reach bit for bit, only slab axes, and each inverse
// direction component inside the bundle's interval; whatever made the ray,
// the bundle's answers are then supersets of the ray's own (see
// wide_node_meets_bundle), so the search finds and counts the same.
#include <cstdint>

#include "core/object_node.h"
#include "core/ray_bundle.h"
#include "core/search_scratch.h"
#include "core/tracer_context.h"
#include "core/vector.h"
#include "shade/list_hierarchy.h"

// Makes the context's bundle for rays from origin along directions[0 ..
// count). It covers no ray when the context has no index, when the index's
// searches would not use it, or when one of the rays is not usable with slab
// axes.
void prepare_bundle(tracer_context& context, const vector& origin, const vector* directions,
                    int count);

// Whether the bundle, made for this index, covers the ray: what
// make_search_ray would give it is usable, has slab axes, the bundle's
// lane_origin and lane_reach bit for bit, and each lane_inverse inside the
// bundle's interval. Read from the ray itself, so a ray from elsewhere (a
// shadow or secondary ray) is turned away at its origin.
bool bundle_covers(const ray_bundle& bundle, const search_index& index, const object_node& ray);
// The same with lane_inverse[k] = lane_inverse_of(the direction's component k).
bool bundle_covers(const ray_bundle& bundle, const search_index& index, const object_node& ray,
                   const float lane_inverse[3]);

// Bit p set where a covered ray may meet member p of a short list with lanes
// (list.first_lane != NO_LIST); members tested always included.
uint32_t bundle_members_met(ray_bundle& bundle, const search_index& index, uint32_t list_id);

// The mask of bundle_members_met once worked out for the bundle, else its
// first working out.
inline uint32_t bundle_members_met_now(ray_bundle& bundle, const search_index& index,
                                       uint32_t list_id) {
  const bundle_list& entry = bundle.lists[list_id];
  return entry.stamp == bundle.stamp ? entry.met : bundle_members_met(bundle, index, list_id);
}

// As collect_candidates, for a covered ray: appends to scratch.candidates the
// sorted positions of the list's members any covered ray may meet.
void collect_bundle_candidates(ray_bundle& bundle, const search_index& index, uint32_t list_id,
                               search_scratch& scratch);
