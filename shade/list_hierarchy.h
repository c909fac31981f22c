#pragma once
// Bounding hierarchies over the lists of the world tree (the top list and
// every group's child list), built once after preparation and only read while
// tracing. For a ray they name the members of a list whose intersect routine
// could report anything: the candidates. Every other member would report a
// miss, so a search that runs the walk's own step on the candidates, in list
// order, counts and finds exactly what the plain walk does.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/object_node.h"
#include "core/search_scratch.h"
#include "core/vector.h"
#include "geom/hit_bound.h"

// Lists shorter than this are walked member by member: a group of a few
// members is cheaper to test one by one than through a hierarchy.
constexpr uint32_t MIN_HIERARCHY_LENGTH = 12;

constexpr uint32_t NO_LIST = 0xFFFFFFFFu;

// A box the search tests a ray against, with what its pad needs to know.
struct ray_box {
  float lower[3];  // rounded outwards from the bounds in double
  float upper[3];
  float root_pad;        // ROOT_PAD when a sphere is inside, else 0
  float inv_two_radius;  // 1 / (2 * smallest sphere radius inside)
  uint8_t whole_line;    // a member with a REMOVE pattern is inside
  // Where along the ray the box starts to count, unless whole_line: 0, or
  // for a member whose routine reports the distance of its hit point, the
  // tracer's minimum, since nearer hits are passed over.
  double start;
  hit_reach reach;  // members: never and anywhere skip the box
};

// What a list walked member by member tries before a member's own test.
constexpr uint32_t SCREEN_NONE = 0xFFFFFFFFu;   // nothing: the test runs
constexpr uint32_t SCREEN_NEVER = 0xFFFFFFFEu;  // the member never reports a hit

struct list_member {
  object_node* node;
  uint32_t child_list;  // a group's child list, else NO_LIST
  // In a short list: SCREEN_NONE, SCREEN_NEVER, or the box in screens tried
  // first, kept only where it is cheaper than the member's own test (flats
  // and quadrics). Members of lists with a hierarchy have SCREEN_NONE.
  uint32_t screen;
};

// Node of a hierarchy: up to four children side by side, each a box the
// search tests in one go (shade/wide_box_test.h). A child is another node or
// one list member (LEAF_LANE | its position); EMPTY_LANE marks an unused lane.
constexpr uint32_t LEAF_LANE = 0x80000000u;
constexpr uint32_t EMPTY_LANE = 0xFFFFFFFFu;

// Two cache lines a node.
struct alignas(64) wide_node {
  float lower[3][4];  // [axis][lane], rounded outwards
  float upper[3][4];
  // 1 / (2 * smallest sphere radius inside), 0 without; the sign bit set
  // (-0 without a sphere) where the ray's whole line counts, not only the
  // half from its origin.
  float inv_two_radius[4];
  uint32_t child[4];
};
// Sets lane lane of the node to the box (bounded reach); the caller sets the child.
void put_lane(wide_node& node, int lane, const ray_box& box);
// Marks lane lane of the node unused.
void clear_lane(wide_node& node, int lane);

struct list_record {
  uint32_t first_member;  // members[first_member + position]
  uint32_t length;
  uint32_t root;  // top node of the hierarchy; NO_LIST when there is none
  // side_positions[first_side ...]: members kept out of the hierarchy, first
  // the always_side_count with no usable bound, then those too big for it.
  uint32_t first_side;
  uint32_t side_count;
  uint32_t always_side_count;
  // side_boxes[first_side + always_side_count ...]: the big ones' boxes; a
  // big one is a candidate only for the rays that may meet its box.
  bool plain;  // walked member by member: too short for a hierarchy
  // A short list walked plainly (2 up to MIN_HIERARCHY_LENGTH - 1 members):
  // its members' boxes, four to a node, from lane_nodes[first_lane] on;
  // NO_LIST for any other list (see shade/member_lanes.h).
  uint32_t first_lane;
  uint32_t always_met;    // bit p: member p has no usable bound, always tested
  uint32_t lane_members;  // bit p: member p's box is in its lane
};

struct search_index {
  object_node* tree = nullptr;  // the top list it was built for (list 0)
  bool has_hierarchy = false;   // false: no list is long, the plain walk serves
  // Some group has a REMOVE pattern (the scene language gives groups none):
  // the walk must then run the hole lookup on a group's box hit too.
  bool groups_with_holes = false;
  std::vector<list_record> lists;
  std::vector<list_member> members;
  std::vector<ray_box> screens;
  std::vector<wide_node> nodes;
  std::vector<uint32_t> side_positions;
  std::vector<wide_node> lane_nodes;  // members of short lists, by position
  std::vector<ray_box> side_boxes;    // by side position; unused for the always tested
  uint32_t stack_need = 0;            // hierarchy nodes a search may hold at once
  uint32_t longest_list = 0;          // members of the longest list with a hierarchy
  float lane_linear_pad = 0.0f;       // the pad factors of the four-lane test
  float lane_root_pad = 0.0f;
};

// Builds the index of a prepared tree. Lists of any length and groups of any
// depth are handled without recursion.
search_index build_search_index(object_node* tree);

// Bytes the index holds, for the memory figure of the benchmarks.
std::size_t search_index_bytes(const search_index& index);

// How the four-lane test treats one axis of a ray.
enum class axis_rule : uint8_t {
  slab,       // |direction| >= 0.001: the slab bounds the ray
  near_slab,  // smaller: unbounded with the origin inside the slab, else the slab
  zero_slab,  // zero: unbounded with the origin inside the slab, else a miss
  unbounded,  // so small its inverse could overflow: never bounds the ray
};

// A ray in the form the box tests use. usable is false for a ray the bounds
// cannot speak for (components not finite or too large); such a ray is
// walked plainly.
struct search_ray {
  double origin[3];
  double inverse[3];    // 1 / direction, infinite for a zero component
  bool parallel[3];     // |direction| < 0.001, as the group box test decides
  double origin_reach;  // max |origin.k|
  bool usable;
  // The same ray for the four-lane test (shade/wide_box_test.h).
  float lane_origin[3];
  float lane_inverse[3];  // 1 / direction where the axis has a slab, else 0
  float lane_neg_inverse[3];
  float lane_reach;  // origin_reach
  axis_rule rule[3];
  bool slab_axes;  // every rule is slab
};

// Hits at this distance or nearer are passed over by the search.
constexpr double NEAREST_COUNTED_HIT = 0.001;

// Below this a direction component's inverse could overflow the four-lane
// test's floats; such an axis never bounds the ray there.
constexpr float SMALLEST_SLAB_COMPONENT = 1.0e-20f;

// The four-lane test's inverse of a direction component; rounded twice
// (1 / d in double, then to float), still well within the test's margins.
inline float lane_inverse_of(float component) {
  return static_cast<float>(1.0 / static_cast<double>(component));
}

// The largest |origin.k|: a float already.
inline float lane_reach_of(const vector& origin) {
  return std::max({std::fabs(origin.x), std::fabs(origin.y), std::fabs(origin.z)});
}

search_ray make_search_ray(const object_node& ray);
// The same with the inverses already worked out: inverse[k] is 1 / the
// direction's component k, in doubles.
search_ray make_search_ray(const object_node& ray, const double inverse[3]);

// Appends to scratch.candidates the sorted positions of the list's members
// the ray may meet. The list must have a hierarchy.
void collect_candidates(const search_index& index, const list_record& list, const search_ray& ray,
                        search_scratch& scratch);

// Whether the ray may meet anything inside the box (bounded reach). The box
// is widened by the ray's pad (see geom/hit_bound.h); the slab test leaves an
// axis unbounded where the group box test would. Short lists screen their
// members with it; the hierarchies' four-lane test is never narrower.
inline bool box_may_meet(const ray_box& box, const search_ray& ray) {
  const double a0 = box.lower[0] - ray.origin[0], b0 = box.upper[0] - ray.origin[0];
  const double a1 = box.lower[1] - ray.origin[1], b1 = box.upper[1] - ray.origin[1];
  const double a2 = box.lower[2] - ray.origin[2], b2 = box.upper[2] - ray.origin[2];
  const double far = std::max(std::max(std::max(-a0, b0), std::max(-a1, b1)), std::max(-a2, b2));
  const double k_root = box.root_pad * far;
  const double near_tangent = k_root * k_root * box.inv_two_radius;
  const double pad =
      (far + ray.origin_reach) * LINEAR_PAD + (near_tangent < k_root ? near_tangent : k_root);

  double t_near = box.whole_line ? -std::numeric_limits<double>::infinity() : box.start;
  double t_far = std::numeric_limits<double>::infinity();
  const double lo[3] = {a0 - pad, a1 - pad, a2 - pad};
  const double hi[3] = {b0 + pad, b1 + pad, b2 + pad};
  for (int k = 0; k < 3; ++k) {
    if (ray.parallel[k] && lo[k] <= 0.0 && hi[k] >= 0.0) continue;
    const double t0 = lo[k] * ray.inverse[k];
    const double t1 = hi[k] * ray.inverse[k];
    t_near = std::max(t_near, std::min(t0, t1));
    t_far = std::min(t_far, std::max(t0, t1));
  }
  return t_near <= t_far;
}

// Whether the walk of a short list must run its step on the member.
inline bool member_may_meet(const search_index& index, const list_member& member,
                            const search_ray& ray) {
  if (member.screen == SCREEN_NONE) return true;
  if (member.screen == SCREEN_NEVER) return false;
  return box_may_meet(index.screens[member.screen], ray);
}
