#include "shade/trace.h"

#include <vector>

#include "core/color_info.h"
#include "core/fatal_error.h"
#include "core/world.h"
#include "geom/bbox.h"
#include "geom/object_ops.h"
#include "shade/accelerated_walk.h"
#include "shade/list_hierarchy.h"
#include "shade/pattern_eval.h"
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
    if (index != nullptr && index->tree == list && index->has_hierarchy) {
      const search_ray bounds_ray = make_search_ray(ray);
      if (bounds_ray.usable)
        return accelerated_find_nearest(context, *index, bounds_ray, ray, nearest, shadow, filter);
    }
  }
  const std::size_t base = pending.size();
  // With acceleration on, group boxes are tested through the ray's
  // reciprocal (same verdicts); --no-accel keeps the box routine itself.
  // A scene whose groups are all empty (its only list is the top one)
  // does without.
  const bool quick_boxes = context.index != nullptr && context.index->lists.size() > 1;
  const box_ray boxes = quick_boxes ? make_box_ray(ray) : box_ray{};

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

    float d = 0.0f;
    int16_t hit;
    if (quick_boxes && node->type == BBOX) {
      hit = bbox_meets(boxes, ray, *node) ? 1 : 0;
      d = 10.0f;
    } else {
      hit = object_ops[node->type].intersect(ray, *node, d);
    }
    if (hit != 0 && node->remove != nullptr) {
      vector p;
      ray_point(p, ray, d);
      if (match_pattern(context, *node, node->remove, p, nullptr, 1.0, 1.0) != 0) hit = 0;
    }
    ++context.counters.intersect_tests;
    if (hit == 0 || !(d > MIN_DISTANCE)) {
      node = node->next;
      continue;
    }

    if (node->type == BBOX) {
      ++context.counters.bbox_hits;
      if (node->next != nullptr) pending.push_back(node->next);
      node = node->child;
      continue;
    }

    ++context.counters.object_hits;
    if (shadow != 0) {
      if (d < LAMP_DISTANCE) {
        const color_triple& trans = node->cinfo.trans;
        if (is_opaque(trans)) {
          context.shadow_stop = 1;
          context.nearest_hit = node;
          break;
        }
        if (filter != nullptr) filter_through(*filter, trans);
      }
    } else if (nearest > d) {
      nearest = d;
      context.nearest_hit = node;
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
