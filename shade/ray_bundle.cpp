#include "shade/ray_bundle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "geom/hit_bound.h"
#include "shade/wide_box_test.h"

namespace {

// Whether the searches through this index would use a bundle. A scene of
// one short list does too: the bundle's mask is made once per run, and the
// run's rays then skip the members none of them can meet.
bool uses_bundles(const search_index& index) {
  return index.has_hierarchy || index.lists.size() > 1 ||
         (!index.lists.empty() && index.lists[0].first_lane != NO_LIST);
}

// The smallest direction component whose axis the search bounds by its slab.
constexpr double SLAB_COMPONENT = 0.001;

bool within_bounds(float v) { return std::fabs(static_cast<double>(v)) <= BOUND_LIMIT; }

// A direction component of a usable ray (within bounds) whose axis rule is
// slab, as make_search_ray decides.
bool slab_component(float d) { return within_bounds(d) && !(std::fabs(d) < SLAB_COMPONENT); }

// Bit for bit: -0 is not +0 here.
bool same_bits(float a, float b) {
  uint32_t x = 0;
  uint32_t y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// A new bundle: every list's answer is stale.
void start_bundle(ray_bundle& bundle, const search_index& index) {
  if (bundle.lists.size() != index.lists.size()) bundle.lists.assign(index.lists.size(), {});
  if (++bundle.stamp == 0) {
    // After wrapping round, a stamp of long ago could match again.
    for (bundle_list& list : bundle.lists) list.stamp = 0;
    bundle.stamp = 1;
  }
  bundle.positions.clear();
}

// Appends to bundle.positions, in list order, the members of a long list
// some covered ray may meet: the leaves of its hierarchy the interval test
// accepts and its members tested always.
void gather_positions(ray_bundle& bundle, const search_index& index, const list_record& list,
                      search_scratch& scratch) {
  std::vector<uint32_t>& out = bundle.positions;
  const std::size_t base = out.size();
  for (uint32_t i = 0; i < list.side_count; ++i)
    out.push_back(index.side_positions[list.first_side + i]);
  if (list.root != NO_LIST) {
    if (scratch.node_stack.size() <= index.stack_need)
      scratch.node_stack.resize(index.stack_need + 1);
    const bundle_lanes lanes = make_bundle_lanes(index, bundle);
    uint32_t* const stack = scratch.node_stack.data();
    uint32_t* top = stack;
    *top++ = list.root;
    while (top != stack) {
      const wide_node& node = index.nodes[*--top];
      for (unsigned bits = wide_node_meets_bundle(node, lanes); bits != 0; bits &= bits - 1) {
        const uint32_t child = node.child[std::countr_zero(bits)];
        if ((child & LEAF_LANE) != 0)
          out.push_back(child & ~LEAF_LANE);
        else
          *top++ = child;
      }
    }
  }
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(base), out.end());
}

}  // namespace

bundle_lanes make_bundle_lanes(const search_index& index, const ray_bundle& bundle) {
  bundle_lanes lanes;
  for (int k = 0; k < 3; ++k) {
    lanes.origin[k] = lanes_all(bundle.origin[k]);
    lanes.inverse_low[k] = lanes_all(bundle.inverse_low[k]);
    lanes.inverse_high[k] = lanes_all(bundle.inverse_high[k]);
    lanes.neg_inverse_low[k] = lanes_all(-bundle.inverse_high[k]);
    lanes.neg_inverse_high[k] = lanes_all(-bundle.inverse_low[k]);
  }
  lanes.reach = lanes_all(bundle.reach);
  lanes.linear_pad = lanes_all(index.lane_linear_pad);
  lanes.root_pad = lanes_all(index.lane_root_pad);
  lanes.minus_infinity = lanes_all(-std::numeric_limits<float>::infinity());
  lanes.plus_infinity = lanes_all(std::numeric_limits<float>::infinity());
  return lanes;
}

void prepare_bundle(tracer_context& context, const vector& origin, const vector* directions,
                    int count) {
  ray_bundle& bundle = context.bundle;
  bundle.index = nullptr;
  const search_index* const index = context.index;
  if (index == nullptr || count <= 0 || !uses_bundles(*index)) return;
  const float o[3] = {origin.x, origin.y, origin.z};
  for (const float ok : o)
    if (!within_bounds(ok)) return;
  for (int i = 0; i < count; ++i) {
    const float d[3] = {directions[i].x, directions[i].y, directions[i].z};
    for (int k = 0; k < 3; ++k) {
      if (!slab_component(d[k])) return;
      const float inverse = lane_inverse_of(d[k]);
      if (i == 0) {
        bundle.inverse_low[k] = bundle.inverse_high[k] = inverse;
      } else {
        bundle.inverse_low[k] = std::min(bundle.inverse_low[k], inverse);
        bundle.inverse_high[k] = std::max(bundle.inverse_high[k], inverse);
      }
    }
  }
  for (int k = 0; k < 3; ++k) bundle.origin[k] = o[k];
  bundle.reach = lane_reach_of(origin);
  start_bundle(bundle, *index);
  bundle.index = index;
}

namespace {
// The bundle is made for this index and the ray has its origin bit for bit.
bool shares_origin(const ray_bundle& bundle, const search_index& index, const object_node& ray) {
  return bundle.index == &index && same_bits(ray.loc.x, bundle.origin[0]) &&
         same_bits(ray.loc.y, bundle.origin[1]) && same_bits(ray.loc.z, bundle.origin[2]);
}

// Both forms of bundle_covers in one body; lane_inverse_of(component k) is
// called only once the origin matches.
template <typename InverseOf>
[[gnu::always_inline]] inline bool covers(const ray_bundle& bundle, const search_index& index,
                                          const object_node& ray, InverseOf inverse_of) {
  // The same origin bits give the same lane_origin and lane_reach, and an
  // origin within bounds (the bundle's is).
  if (!shares_origin(bundle, index, ray)) return false;
  const float d[3] = {ray.vect1.x, ray.vect1.y, ray.vect1.z};
  for (int k = 0; k < 3; ++k) {
    if (!slab_component(d[k])) return false;
    const float inverse = inverse_of(k);
    if (!(inverse >= bundle.inverse_low[k] && inverse <= bundle.inverse_high[k])) return false;
  }
  return true;
}
}  // namespace

bool bundle_covers(const ray_bundle& bundle, const search_index& index, const object_node& ray) {
  const float d[3] = {ray.vect1.x, ray.vect1.y, ray.vect1.z};
  return covers(bundle, index, ray, [&](int k) { return lane_inverse_of(d[k]); });
}

bool bundle_covers(const ray_bundle& bundle, const search_index& index, const object_node& ray,
                   const float lane_inverse[3]) {
  return covers(bundle, index, ray, [&](int k) { return lane_inverse[k]; });
}

uint32_t bundle_members_met(ray_bundle& bundle, const search_index& index, uint32_t list_id) {
  bundle_list& entry = bundle.lists[list_id];
  if (entry.stamp != bundle.stamp) {
    const list_record& list = index.lists[list_id];
    const bundle_lanes lanes = make_bundle_lanes(index, bundle);
    uint32_t reached = 0;
    const wide_node* node = &index.lane_nodes[list.first_lane];
    for (uint32_t first = 0; first < list.length; first += 4, ++node)
      reached |= wide_node_reaches_bundle(*node, lanes) << first;
    entry.met = list.always_met | (reached & list.lane_members);
    entry.stamp = bundle.stamp;
  }
  return entry.met;
}

void collect_bundle_candidates(ray_bundle& bundle, const search_index& index, uint32_t list_id,
                               search_scratch& scratch) {
  bundle_list& entry = bundle.lists[list_id];
  if (entry.stamp != bundle.stamp) {
    entry.first = static_cast<uint32_t>(bundle.positions.size());
    gather_positions(bundle, index, index.lists[list_id], scratch);
    entry.count = static_cast<uint32_t>(bundle.positions.size()) - entry.first;
    entry.stamp = bundle.stamp;
  }
  // A test of each ray against these few boxes costs more than the
  // intersect calls it would save.
  std::vector<uint32_t>& out = scratch.candidates;
  const std::size_t base = out.size();
  out.resize(base + entry.count);
  std::copy_n(bundle.positions.data() + entry.first, entry.count, out.data() + base);
}
