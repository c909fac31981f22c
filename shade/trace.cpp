#include "shade/trace.h"

#include <bit>
#include <vector>

#include "core/color_info.h"
#include "core/fatal_error.h"
#include "core/world.h"
#include "geom/bbox.h"
#include "geom/object_ops.h"
#include "shade/accelerated_walk.h"
#include "shade/list_hierarchy.h"
#include "shade/member_lanes.h"
#include "shade/pattern_eval.h"
#include "shade/ray_bundle.h"
#include "shade/shading.h"
#include "shade/shadow_filter.h"

namespace {

constexpr float FAR_AWAY = 3.0e30f;
constexpr double MIN_DISTANCE = 0.001;
constexpr float LAMP_DISTANCE = 1.0f;
constexpr int16_t MAX_COMPONENT = 63;

// Brings an over-bright colour back into range without changing its hue.
void scale_down(color_triple& c) {
  if (c.red <= MAX_COMPONENT && c.green <= MAX_COMPONENT && c.blue <= MAX_COMPONENT) return;
  int16_t m = c.red;
  if (c.green > m) m = c.green;
  if (c.blue > m) m = c.blue;
  const float s = static_cast<float>(m / 63.0);
  c.red = trunc_to_int16(c.red / static_cast<double>(s));
  c.green = trunc_to_int16(c.green / static_cast<double>(s));
  c.blue = trunc_to_int16(c.blue / static_cast<double>(s));
}

// What the walk does after a member's step.
enum class step_outcome : uint8_t { next, enter_group, stop };

// The walk's step on one member: its test (and hole lookup), the counters,
// and the nearest hit or, in shadow mode, the stop or the filter. Inlined in
// each walk: a call per member costs about as much as a cheap member's test.
[[gnu::always_inline]] inline step_outcome walk_step(tracer_context& context, object_node& node,
                                                     const object_node& ray, const box_ray* boxes,
                                                     float& nearest, int16_t shadow,
                                                     vector* filter) {
  float d = 0.0f;
  int16_t hit;
  if (boxes != nullptr && node.type == BBOX) {
    hit = bbox_meets(*boxes, ray, node) ? 1 : 0;
    d = 10.0f;
  } else {
    hit = object_ops[node.type].intersect(ray, node, d);
  }
  if (hit != 0 && node.remove != nullptr) {
    vector p;
    ray_point(p, ray, d);
    if (match_pattern(context, node, node.remove, p, nullptr, 1.0, 1.0) != 0) hit = 0;
  }
  ++context.counters.intersect_tests;
  if (hit == 0 || !(d > MIN_DISTANCE)) return step_outcome::next;

  if (node.type == BBOX) {
    ++context.counters.bbox_hits;
    return step_outcome::enter_group;
  }

  ++context.counters.object_hits;
  if (shadow != 0) {
    if (d < LAMP_DISTANCE) {
      const color_triple& trans = node.cinfo.trans;
      if (is_opaque(trans)) {
        context.shadow_stop = 1;
        context.nearest_hit = &node;
        return step_outcome::stop;
      }
      if (filter != nullptr) filter_through(*filter, trans);
    }
  } else if (nearest > d) {
    nearest = d;
    context.nearest_hit = &node;
  }
  return step_outcome::next;
}

// The met mask of a list without lanes; a list with lanes has fewer than 32
// members and no bit set beyond them.
constexpr uint32_t EVERY_MEMBER = 0xFFFFFFFFu;

// Opens a list of the index for the walk, with the members met_of names.
template <typename MetOf>
void open_short_list(search_scratch& scratch, const search_index& index, uint32_t list_id,
                     MetOf& met_of) {
  const list_record& list = index.lists[list_id];
  const uint32_t met = list.first_lane != NO_LIST ? met_of(list_id) : EVERY_MEMBER;
  // Written field by field where it lives: a frame put together on the
  // stack and copied whole is read back before its parts are stored.
  search_frame& frame = scratch.frames.emplace_back();
  frame.list = list_id;
  frame.cursor = 0;
  frame.end = list.length;
  frame.met = met;
}

// The plain walk over the index's lists: the same members in the same order,
// each counted, but the test of a member that cannot report a hit is skipped.
// met_of(list) gives the members of a list with lanes that may.
template <typename MetOf>
object_node* walk_short_lists(tracer_context& context, const search_index& index,
                              const object_node& ray, float& nearest, int16_t shadow,
                              vector* filter, MetOf met_of) {
  // A scene without groups has no group box to test.
  const bool groups = index.lists.size() > 1;
  const box_ray boxes = groups ? make_box_ray(ray) : box_ray{};
  const box_ray* const group_boxes = groups ? &boxes : nullptr;
  search_scratch& scratch = context.search;
  scratch.frames.clear();
  open_short_list(scratch, index, 0, met_of);
  while (!scratch.frames.empty()) {
    search_frame& frame = scratch.frames.back();
    if (frame.cursor == frame.end) {
      scratch.frames.pop_back();
      continue;
    }
    uint32_t position = frame.cursor;
    if (frame.met != EVERY_MEMBER) {
      // Straight to the next member that may meet the ray; those passed
      // over count as tested, as the plain walk tests them.
      const uint32_t ahead = frame.met >> position;
      const uint32_t next =
          ahead == 0 ? frame.end : position + static_cast<uint32_t>(std::countr_zero(ahead));
      context.counters.intersect_tests += next - position;
      if (next == frame.end) {
        scratch.frames.pop_back();
        continue;
      }
      position = next;
    }
    frame.cursor = position + 1;
    const list_member& member = index.members[index.lists[frame.list].first_member + position];
    const step_outcome outcome =
        walk_step(context, *member.node, ray, group_boxes, nearest, shadow, filter);
    if (outcome == step_outcome::stop) break;
    if (outcome == step_outcome::enter_group && member.child_list != NO_LIST)
      open_short_list(scratch, index, member.child_list, met_of);
  }
  scratch.frames.clear();
  return context.nearest_hit;
}

// The walk of short lists with each list's members screened by the ray's own
// boxes test.
template <bool slab_axes>
object_node* find_nearest_by_lanes(tracer_context& context, const search_index& index,
                                   const search_ray& bounds_ray, const object_node& ray,
                                   float& nearest, int16_t shadow, vector* filter) {
  const lane_ray lanes = make_lane_ray(index, bounds_ray);
  return walk_short_lists(context, index, ray, nearest, shadow, filter, [&](uint32_t list_id) {
    return members_met<slab_axes>(index, index.lists[list_id], lanes, bounds_ray);
  });
}

// The same walk for a ray the bundle covers: the bundle's answers serve.
object_node* find_nearest_by_bundle(tracer_context& context, const search_index& index,
                                    const object_node& ray, float& nearest, int16_t shadow,
                                    vector* filter, ray_bundle& bundle) {
  return walk_short_lists(context, index, ray, nearest, shadow, filter, [&](uint32_t list_id) {
    return bundle_members_met(bundle, index, list_id);
  });
}

}  // namespace

object_node* find_nearest(tracer_context& context, object_node* list, const object_node& ray,
                          float& nearest, int16_t shadow, int16_t top, vector* filter) {
  std::vector<object_node*>& pending = context.pending;
  if (top == 1) {
    if (ray.type != LINE) fatal_error(6, 607);
    nearest = FAR_AWAY;
    context.nearest_hit = nullptr;
    context.shadow_stop = 0;
    pending.clear();  // whatever a search cut short by a fatal error left
    const search_index* index = context.index;
    if (index != nullptr && index->tree == list) {
      if (bundle_covers(context.bundle, *index, ray)) {
        ++context.bundle.covered_rays;
        if (!index->has_hierarchy)
          return find_nearest_by_bundle(context, *index, ray, nearest, shadow, filter,
                                        context.bundle);
        return accelerated_find_nearest(context, *index, nullptr, &context.bundle, ray, nearest,
                                        shadow, filter);
      }
      // A scene of one short list (no groups) is walked plainly: its few
      // tests cost less than preparing the ray for the bounds.
      if (index->has_hierarchy || index->lists.size() > 1) {
        const search_ray bounds_ray = make_search_ray(ray);
        if (bounds_ray.usable) {
          if (index->has_hierarchy)
            return accelerated_find_nearest(context, *index, &bounds_ray, nullptr, ray, nearest,
                                            shadow, filter);
          if (bounds_ray.slab_axes)
            return find_nearest_by_lanes<true>(context, *index, bounds_ray, ray, nearest, shadow,
                                               filter);
          return find_nearest_by_lanes<false>(context, *index, bounds_ray, ray, nearest, shadow,
                                              filter);
        }
      }
    }
  }
  const std::size_t base = pending.size();
  // With acceleration on, group boxes are tested through the ray's
  // reciprocal (same verdicts); --no-accel keeps the box routine itself.
  // A scene whose groups are all empty (its only list is the top one)
  // does without.
  const bool quick_boxes = context.index != nullptr && context.index->lists.size() > 1;
  const box_ray boxes = quick_boxes ? make_box_ray(ray) : box_ray{};
  const box_ray* const group_boxes = quick_boxes ? &boxes : nullptr;

  // Groups are entered where they stand in their list, depth first; the
  // rest of the enclosing list waits on the stack.
  object_node* node = list;
  while (context.shadow_stop == 0) {
    if (node == nullptr) {
      if (pending.size() == base) break;
      node = pending.back();
      pending.pop_back();
      continue;
    }
    const step_outcome outcome =
        walk_step(context, *node, ray, group_boxes, nearest, shadow, filter);
    if (outcome == step_outcome::stop) break;
    if (outcome == step_outcome::enter_group) {
      if (node->next != nullptr) pending.push_back(node->next);
      node = node->child;
      continue;
    }
    node = node->next;
  }
  pending.resize(base);
  return context.nearest_hit;
}

int16_t trace_ray(tracer_context& context, const object_node& ray, color_triple& out,
                  double weight) {
  if (ray.type != LINE) fatal_error(6, 608);
  out = color_triple{0, 0, 0};
  const float w = static_cast<float>(weight);
  if (w < world.threshold || ray.depth > MAX_RAY_DEPTH) return 0;

  float d = 0.0f;
  // The shading steps run searches of their own, which overwrite the
  // context's search state: keep the hit here.
  object_node* const hit = find_nearest(context, world.tree, ray, d, 0, 1, nullptr);
  if (hit == nullptr) {
    add_sky(context, ray, out);
  } else {
    vector point;
    ray_point(point, ray, d);
    vector n;
    object_ops[hit->type].normal(n, *hit, point);
    // Face the normal towards the side the ray came from.
    if (dot(ray_direction(ray), n) > 0.0) vec_negate(n, n);

    color_info attributes;
    match_pattern(context, *hit, hit->pattern, point, &attributes, hit->xmult, hit->ymult);

    add_ambient(out, attributes);
    if (!context.counting_draws) add_lamps(context, out, attributes, n, point, ray);
    add_transmitted(context, out, attributes, n, point, ray, w);
    add_reflected(context, out, attributes, n, point, ray, w);
    add_dither(context, out, attributes);
  }
  scale_down(out);
  return hit != nullptr ? 1 : 0;
}
