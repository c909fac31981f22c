#include "shade/accelerated_walk.h"

#include "core/world.h"
#include "geom/object_ops.h"
#include "shade/pattern_eval.h"
#include "shade/ray_bundle.h"
#include "shade/shadow_filter.h"

namespace {

constexpr double MIN_DISTANCE = 0.001;
constexpr float LAMP_DISTANCE = 1.0f;

// Opens a list: its candidates, or every member of a short list. A ray the
// bundle covers takes the bundle's candidates and, for a short list with
// lanes, its mask.
void open_list(const search_index& index, uint32_t list_id, const search_ray* bounds_ray,
               ray_bundle* bundle, search_scratch& scratch) {
  const list_record& list = index.lists[list_id];
  search_frame frame{list_id, 0, 0, list.length, 0, true};
  if (!list.plain) {
    frame.every_member = false;
    frame.begin = static_cast<uint32_t>(scratch.candidates.size());
    frame.cursor = frame.begin;
    if (bundle != nullptr)
      collect_bundle_candidates(*bundle, index, list_id, scratch);
    else
      collect_candidates(index, list, *bounds_ray, scratch);
    frame.end = static_cast<uint32_t>(scratch.candidates.size());
  } else if (bundle != nullptr && list.first_lane != NO_LIST) {
    frame.met = bundle_members_met(*bundle, index, list_id);
  }
  scratch.frames.push_back(frame);
}

// Whether the walk of a short list must run its step on the member.
bool must_test(const search_index& index, const search_frame& frame, const list_member& member,
               const search_ray* bounds_ray) {
  // Lists with lanes (and so a mask) have fewer than 32 members.
  if (bounds_ray == nullptr) return frame.current >= 32 || ((frame.met >> frame.current) & 1u) != 0;
  return member_may_meet(index, member, *bounds_ray);
}

// A search stopped by an opaque object: each open list has tested its
// members up to the one being handled.
void count_stopped_lists(tracer_context& context) {
  for (const search_frame& frame : context.search.frames) {
    context.counters.intersect_tests += frame.current + 1;
    context.search.counted_tests += frame.current + 1;
  }
}

}  // namespace

object_node* accelerated_find_nearest(tracer_context& context, const search_index& index,
                                      const search_ray* bounds_ray, ray_bundle* bundle,
                                      const object_node& ray, const box_ray* boxes, float& nearest,
                                      int16_t shadow, vector* filter) {
  search_scratch& scratch = context.search;
  scratch.frames.clear();
  scratch.candidates.clear();
  open_list(index, 0, bounds_ray, bundle, scratch);

  while (!scratch.frames.empty()) {
    search_frame& frame = scratch.frames.back();
    if (frame.cursor == frame.end) {
      // Every member of the list counts as tested, candidate or not.
      context.counters.intersect_tests += index.lists[frame.list].length;
      scratch.counted_tests += index.lists[frame.list].length;
      if (!frame.every_member) scratch.candidates.resize(frame.begin);
      scratch.frames.pop_back();
      continue;
    }
    const uint32_t position = frame.every_member ? frame.cursor : scratch.candidates[frame.cursor];
    ++frame.cursor;
    frame.current = position;
    const list_member& member = index.members[index.lists[frame.list].first_member + position];
    // A short list's members are screened here, a long list's when collected.
    if (frame.every_member && !must_test(index, frame, member, bounds_ray)) continue;
    object_node* const node = member.node;

    ++scratch.executed_tests;
    float d = 0.0f;
    int16_t hit;
    if (boxes != nullptr && node->type == BBOX) {
      // The box routine's verdict; its distance is always 10.
      hit = bbox_meets(*boxes, ray, *node) ? 1 : 0;
      d = 10.0f;
    } else {
      hit = object_ops[node->type].intersect(ray, *node, d);
    }
    if (hit != 0 && node->remove != nullptr) {
      vector p;
      ray_point(p, ray, d);
      if (match_pattern(context, *node, node->remove, p, nullptr, 1.0, 1.0) != 0) hit = 0;
    }
    if (hit == 0 || !(d > MIN_DISTANCE)) continue;

    if (node->type == BBOX) {
      ++context.counters.bbox_hits;
      if (member.child_list != NO_LIST)
        open_list(index, member.child_list, bounds_ray, bundle, scratch);
      continue;
    }

    ++context.counters.object_hits;
    if (shadow != 0) {
      if (d < LAMP_DISTANCE) {
        const color_triple& trans = node->cinfo.trans;
        if (is_opaque(trans)) {
          context.shadow_stop = 1;
          context.nearest_hit = node;
          count_stopped_lists(context);
          scratch.frames.clear();
          break;
        }
        if (filter != nullptr) filter_through(*filter, trans);
      }
    } else if (nearest > d) {
      nearest = d;
      context.nearest_hit = node;
    }
  }
  return context.nearest_hit;
}
