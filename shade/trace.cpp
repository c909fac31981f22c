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

// The walk's step on one member: its test (and hole lookup), the hit
// counters (the caller counts the test), and the nearest hit or, in shadow
// mode, the stop or the filter. Inlined in each walk: a call per member
// costs about as much as a cheap member's test.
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

// The plain walk over the index's lists, which are all short: the same
// members in the same order, each counted, but the test of a member that
// cannot report a hit is skipped. met_of(list) gives the members of a list
// with lanes that may.
//
// A list's tests are counted when it is entered; a search stopped by an
// opaque object takes back those of the members after the one handled in
// each list still open. groups: some list is a group's (index.lists has
// more than the top one); boxes is then the ray made ready for their tests.
template <bool groups, typename MetOf>
object_node* walk_short_lists(tracer_context& context, const search_index& index,
                              const object_node& ray, const box_ray* boxes, float& nearest,
                              int16_t shadow, vector* filter, MetOf met_of) {
  static_assert(MIN_HIERARCHY_LENGTH <= 32, "a short list's members fit a 32-bit mask");
  // Read once: the counters the walk writes could alias them otherwise.
  const list_record* const lists = index.lists.data();
  const list_member* const members = index.members.data();
  const bool plain_groups = !index.groups_with_holes;
  int64_t& tests = context.counters.intersect_tests;
  // Kept at its largest size between searches; depth counts the lists
  // waiting now.
  std::vector<short_list_frame>& waiting = context.search.waiting;
  short_list_frame* stack = waiting.data();
  uint32_t room = static_cast<uint32_t>(waiting.size());
  uint32_t depth = 0;

  // The list being walked.
  uint32_t first_member = 0;
  uint32_t pending = 0;
  uint32_t length = 0;
  uint32_t current = 0;
  auto enter = [&](uint32_t list_id) {
    const list_record& list = lists[list_id];
    first_member = list.first_member;
    length = list.length;
    // Masks have no bit beyond the list's members.
    pending = list.first_lane != NO_LIST ? met_of(list_id) : (1u << length) - 1u;
    tests += length;
  };
  enter(0);
  for (;;) {
    if (pending == 0) {
      if (depth == 0) break;
      const short_list_frame& back = stack[--depth];
      first_member = back.first_member;
      pending = back.pending;
      length = back.length;
      current = back.current;
      continue;
    }
    current = static_cast<uint32_t>(std::countr_zero(pending));
    pending &= pending - 1;
    const list_member& member = members[first_member + current];
    if (groups && member.child_list != NO_LIST && plain_groups) {
      // A group: only its box test, which reports a distance beyond the
      // tracer's minimum.
      if (!bbox_meets(*boxes, ray, *member.node)) continue;
      ++context.counters.bbox_hits;
    } else {
      const step_outcome outcome =
          walk_step(context, *member.node, ray, boxes, nearest, shadow, filter);
      if (outcome == step_outcome::stop) {
        tests -= length - (current + 1);
        for (uint32_t i = 0; i < depth; ++i) tests -= stack[i].length - (stack[i].current + 1);
        break;
      }
      if (!groups || outcome != step_outcome::enter_group || member.child_list == NO_LIST) continue;
    }
    // The rest of this list waits while the group's list is walked.
    if (depth == room) {
      waiting.resize(room + 1);
      stack = waiting.data();
      room = static_cast<uint32_t>(waiting.size());
    }
    stack[depth++] = {first_member, pending, length, current};
    enter(member.child_list);
  }
  return context.nearest_hit;
}

// The walk of short lists with each list's members screened by the ray's own
// boxes test.
template <bool slab_axes>
object_node* find_nearest_by_lanes(tracer_context& context, const search_index& index,
                                   const search_ray& bounds_ray, const object_node& ray,
                                   const box_ray* boxes, float& nearest, int16_t shadow,
                                   vector* filter) {
  const lane_ray lanes = make_lane_ray(index, bounds_ray);
  return walk_short_lists<true>(
      context, index, ray, boxes, nearest, shadow, filter, [&](uint32_t list_id) {
        return members_met<slab_axes>(index, index.lists[list_id], lanes, bounds_ray);
      });
}

// The same walk for a ray the bundle covers: the bundle's answers serve.
template <bool groups>
object_node* find_nearest_by_bundle(tracer_context& context, const search_index& index,
                                    const object_node& ray, const box_ray* boxes, float& nearest,
                                    int16_t shadow, vector* filter, ray_bundle& bundle) {
  return walk_short_lists<groups>(
      context, index, ray, boxes, nearest, shadow, filter,
      [&](uint32_t list_id) { return bundle_members_met_now(bundle, index, list_id); });
}

// The indexed search of a ray in a scene with groups: group boxes are
// tested through the ray's inverse direction, worked out once here for the
// bundle's covering check and the bounds too. False when the ray is one the
// bounds cannot speak for: the plain walk takes it.
bool search_with_groups(tracer_context& context, const search_index& index, const object_node& ray,
                        float& nearest, int16_t shadow, vector* filter, object_node*& found) {
  const box_ray boxes = make_box_ray(ray);
  if (bundle_covers(context.bundle, index, ray, boxes.lane_inverse)) {
    ++context.bundle.covered_rays;
    found = index.has_hierarchy ? accelerated_find_nearest(context, index, nullptr, &context.bundle,
                                                           ray, &boxes, nearest, shadow, filter)
                                : find_nearest_by_bundle<true>(context, index, ray, &boxes, nearest,
                                                               shadow, filter, context.bundle);
    return true;
  }
  const search_ray bounds_ray = make_search_ray(ray, boxes.inverse);
  if (!bounds_ray.usable) return false;
  if (index.has_hierarchy)
    found = accelerated_find_nearest(context, index, &bounds_ray, nullptr, ray, &boxes, nearest,
                                     shadow, filter);
  else if (bounds_ray.slab_axes)
    found = find_nearest_by_lanes<true>(context, index, bounds_ray, ray, &boxes, nearest, shadow,
                                        filter);
  else
    found = find_nearest_by_lanes<false>(context, index, bounds_ray, ray, &boxes, nearest, shadow,
                                         filter);
  return true;
}

// The same for a scene without groups: one list, long or short.
bool search_without_groups(tracer_context& context, const search_index& index,
                           const object_node& ray, float& nearest, int16_t shadow, vector* filter,
                           object_node*& found) {
  if (bundle_covers(context.bundle, index, ray)) {
    ++context.bundle.covered_rays;
    found = index.has_hierarchy
                ? accelerated_find_nearest(context, index, nullptr, &context.bundle, ray, nullptr,
                                           nearest, shadow, filter)
                : find_nearest_by_bundle<false>(context, index, ray, nullptr, nearest, shadow,
                                                filter, context.bundle);
    return true;
  }
  // A short list is walked plainly: its few tests cost less than
  // preparing the ray for the bounds.
  if (!index.has_hierarchy) return false;
  const search_ray bounds_ray = make_search_ray(ray);
  if (!bounds_ray.usable) return false;
  found = accelerated_find_nearest(context, index, &bounds_ray, nullptr, ray, nullptr, nearest,
                                   shadow, filter);
  return true;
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
      object_node* found = nullptr;
      const bool searched =
          index->lists.size() > 1
              ? search_with_groups(context, *index, ray, nearest, shadow, filter, found)
              : search_without_groups(context, *index, ray, nearest, shadow, filter, found);
      if (searched) return found;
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
    ++context.counters.intersect_tests;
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

    const color_info& attributes =
        attributes_at(context, *hit, hit->pattern, point, hit->xmult, hit->ymult);

    add_ambient(out, attributes);
    if (!context.counting_draws) add_lamps(context, out, attributes, n, point, ray);
    add_transmitted(context, out, attributes, n, point, ray, w);
    add_reflected(context, out, attributes, n, point, ray, w);
    add_dither(context, out, attributes);
  }
  scale_down(out);
  return hit != nullptr ? 1 : 0;
}
