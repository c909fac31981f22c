#include "shade/list_hierarchy.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "geom/hit_bound.h"
#include "shade/wide_box_test.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// Binned surface-area heuristic: bins per axis. Every member gets a lane
// of its own: four boxes cost one test, so leaves of several members would
// only add candidates.
constexpr int BINS = 16;

// A member whose box covers more than this share of the list's surface area
// would be a candidate for nearly every ray: it is tested always instead of
// widening every node above it.
constexpr double HUGE_SHARE = 0.25;

struct build_item {
  double lower[3];
  double upper[3];
  double centre[3];
  double sphere_radius;  // negative when no sphere
  uint32_t position;
  bool whole_line;
};

struct box3 {
  double lower[3] = {INF, INF, INF};
  double upper[3] = {-INF, -INF, -INF};

  void take(const double lo[3], const double hi[3]) {
    for (int k = 0; k < 3; ++k) {
      lower[k] = std::min(lower[k], lo[k]);
      upper[k] = std::max(upper[k], hi[k]);
    }
  }
  double area() const {
    double e[3];
    for (int k = 0; k < 3; ++k) e[k] = upper[k] >= lower[k] ? upper[k] - lower[k] : 0.0;
    return e[0] * e[1] + e[1] * e[2] + e[2] * e[0];
  }
};

float round_down(double v) {
  float f = static_cast<float>(v);
  if (static_cast<double>(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
  return f;
}

float round_up(double v) {
  float f = static_cast<float>(v);
  if (static_cast<double>(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
  return f;
}

void describe_box(ray_box& out, const build_item* begin, const build_item* end) {
  box3 box;
  double smallest_radius = INF;
  bool sphere = false;
  bool whole_line = false;
  for (const build_item* item = begin; item != end; ++item) {
    box.take(item->lower, item->upper);
    if (item->sphere_radius >= 0.0) {
      sphere = true;
      smallest_radius = std::min(smallest_radius, item->sphere_radius);
    }
    whole_line = whole_line || item->whole_line;
  }
  for (int k = 0; k < 3; ++k) {
    out.lower[k] = round_down(box.lower[k]);
    out.upper[k] = round_up(box.upper[k]);
  }
  // Both rounded up, so the pad they give is never smaller.
  out.root_pad = sphere ? round_up(ROOT_PAD) : 0.0f;
  out.inv_two_radius = sphere ? round_up(1.0 / (2.0 * smallest_radius)) : 0.0f;
  out.whole_line = whole_line ? 1 : 0;
  out.start = 0.0;
  out.reach = hit_reach::bounded;
}

struct split_choice {
  int axis = -1;
  int bin = 0;  // items in bins below go left
  double cost = INF;
  double low = 0.0;
  double scale = 0.0;
};

int bin_of(const build_item& item, const split_choice& s) {
  const int b = static_cast<int>((item.centre[s.axis] - s.low) * s.scale);
  return std::clamp(b, 0, BINS - 1);
}

split_choice best_split(const build_item* begin, const build_item* end) {
  double low[3] = {INF, INF, INF};
  double high[3] = {-INF, -INF, -INF};
  for (const build_item* item = begin; item != end; ++item)
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], item->centre[k]);
      high[k] = std::max(high[k], item->centre[k]);
    }
  split_choice best;
  for (int axis = 0; axis < 3; ++axis) {
    const double extent = high[axis] - low[axis];
    if (!(extent > 0.0)) continue;
    split_choice trial;
    trial.axis = axis;
    trial.low = low[axis];
    trial.scale = BINS / extent;
    box3 boxes[BINS];
    uint32_t counts[BINS] = {};
    for (const build_item* item = begin; item != end; ++item) {
      const int b = bin_of(*item, trial);
      boxes[b].take(item->lower, item->upper);
      ++counts[b];
    }
    double right_area[BINS];
    uint32_t right_count[BINS];
    box3 acc;
    uint32_t n = 0;
    for (int b = BINS - 1; b > 0; --b) {
      acc.take(boxes[b].lower, boxes[b].upper);
      n += counts[b];
      right_area[b] = acc.area();
      right_count[b] = n;
    }
    box3 left;
    uint32_t left_count = 0;
    for (int b = 1; b < BINS; ++b) {
      left.take(boxes[b - 1].lower, boxes[b - 1].upper);
      left_count += counts[b - 1];
      if (left_count == 0 || right_count[b] == 0) continue;
      const double cost = left.area() * left_count + right_area[b] * right_count[b];
      if (cost < best.cost) {
        best = trial;
        best.bin = b;
        best.cost = cost;
      }
    }
  }
  return best;
}

// Splits items [begin, end) (at least two) in two by the surface-area
// heuristic; returns where the second part starts.
uint32_t split_items(std::vector<build_item>& items, uint32_t begin, uint32_t end) {
  build_item* first = items.data() + begin;
  build_item* last = items.data() + end;
  const split_choice split = best_split(first, last);
  if (split.axis < 0) return begin + (end - begin) / 2;  // all centres equal: any halves will do
  build_item* cut = std::partition(
      first, last, [&](const build_item& item) { return bin_of(item, split) < split.bin; });
  return begin + static_cast<uint32_t>(cut - first);
}

double range_area(const std::vector<build_item>& items, uint32_t begin, uint32_t end) {
  box3 box;
  for (uint32_t i = begin; i < end; ++i) box.take(items[i].lower, items[i].upper);
  return box.area();
}

void describe_lane(wide_node& node, int lane, const build_item* begin, const build_item* end) {
  ray_box box;
  describe_box(box, begin, end);
  put_lane(node, lane, box);
}

struct item_range {
  uint32_t begin;
  uint32_t end;
};

struct build_task {
  uint32_t node;
  uint32_t begin;
  uint32_t end;
  uint32_t depth;
};

// Fills nodes[root] and everything below it from the items: each node takes
// the items in up to four parts, splitting the widest part with more than
// one item in two until there are four; a part of one item is a leaf lane.
void build_hierarchy(search_index& index, std::vector<build_item>& items, uint32_t root) {
  std::vector<build_task> tasks;
  tasks.push_back({root, 0, static_cast<uint32_t>(items.size()), 1});
  uint32_t depth = 1;
  while (!tasks.empty()) {
    const build_task task = tasks.back();
    tasks.pop_back();
    depth = std::max(depth, task.depth);
    item_range parts[4] = {{task.begin, task.end}};
    double areas[4] = {range_area(items, task.begin, task.end)};
    int count = 1;
    while (count < 4) {
      int widest = -1;
      for (int p = 0; p < count; ++p)
        if (parts[p].end - parts[p].begin >= 2 && (widest < 0 || areas[p] > areas[widest]))
          widest = p;
      if (widest < 0) break;
      const item_range whole = parts[widest];
      const uint32_t middle = split_items(items, whole.begin, whole.end);
      parts[widest] = {whole.begin, middle};
      areas[widest] = range_area(items, whole.begin, middle);
      parts[count] = {middle, whole.end};
      areas[count++] = range_area(items, middle, whole.end);
    }
    wide_node node{};
    for (int lane = 0; lane < 4; ++lane) {
      if (lane >= count) {
        clear_lane(node, lane);
        continue;
      }
      const item_range part = parts[lane];
      describe_lane(node, lane, items.data() + part.begin, items.data() + part.end);
      if (part.end - part.begin == 1) {
        node.child[lane] = LEAF_LANE | items[part.begin].position;
      } else {
        node.child[lane] = static_cast<uint32_t>(index.nodes.size());
        index.nodes.emplace_back();
        tasks.push_back({node.child[lane], part.begin, part.end, task.depth + 1});
      }
    }
    index.nodes[task.node] = node;
  }
  // Each node visited takes one stack entry and leaves at most four.
  index.stack_need = std::max(index.stack_need, 3 * depth + 1);
}

build_item item_of(const object_node& node, const hit_bound& bound, uint32_t position) {
  build_item item;
  for (int k = 0; k < 3; ++k) {
    item.lower[k] = bound.lower[k];
    item.upper[k] = bound.upper[k];
    item.centre[k] = 0.5 * (bound.lower[k] + bound.upper[k]);
  }
  item.sphere_radius = bound.sphere_radius;
  item.position = position;
  // Hits behind the origin still run the hole lookup, which counts.
  item.whole_line = node.remove != nullptr;
  return item;
}

ray_box member_box(const object_node& node) {
  const hit_bound bound = bound_of_hits(node);
  ray_box box{};
  if (bound.reach == hit_reach::bounded) {
    const build_item item = item_of(node, bound, 0);
    describe_box(box, &item, &item + 1);
  }
  box.reach = bound.reach;
  return box;
}

double box_area(const double lo[3], const double hi[3]) {
  box3 b;
  b.take(lo, hi);
  return b.area();
}

// The boxes of the big members; the always tested get an unused one.
void describe_big_members(search_index& index, const list_record& list,
                          const std::vector<build_item>& big) {
  index.side_boxes.resize(list.first_side + list.always_side_count);
  for (const build_item& item : big) {
    ray_box box;
    describe_box(box, &item, &item + 1);
    // A group's box test reports a fixed distance, whatever the box's.
    if (index.members[list.first_member + item.position].node->type != BBOX)
      box.start = NEAREST_COUNTED_HIT;
    index.side_boxes.push_back(box);
  }
}

// Sorts a list's members into the hierarchy, the side list of members tested
// always, or nowhere (those that never hit).
void index_list(search_index& index, uint32_t list_id) {
  list_record& list = index.lists[list_id];
  list.root = NO_LIST;
  list.first_lane = NO_LIST;
  list.always_met = 0;
  list.lane_members = 0;
  list.first_side = static_cast<uint32_t>(index.side_positions.size());
  list.side_count = 0;
  list.always_side_count = 0;
  // Leaf lanes hold positions below LEAF_LANE.
  list.plain = list.length < MIN_HIERARCHY_LENGTH || list.length >= LEAF_LANE;
  if (list.plain) return;
  index.has_hierarchy = true;
  index.longest_list = std::max(index.longest_list, list.length);

  std::vector<build_item> items;
  items.reserve(list.length);
  box3 all;
  for (uint32_t position = 0; position < list.length; ++position) {
    const object_node& node = *index.members[list.first_member + position].node;
    const hit_bound bound = bound_of_hits(node);
    if (bound.reach == hit_reach::never) continue;
    if (bound.reach == hit_reach::anywhere) {
      index.side_positions.push_back(position);
      continue;
    }
    const build_item item = item_of(node, bound, position);
    all.take(item.lower, item.upper);
    items.push_back(item);
  }
  const double all_area = all.area();
  auto huge = [&](const build_item& item) {
    return box_area(item.lower, item.upper) > HUGE_SHARE * all_area;
  };
  list.always_side_count = static_cast<uint32_t>(index.side_positions.size()) - list.first_side;
  std::vector<build_item> big;
  for (const build_item& item : items)
    if (huge(item)) big.push_back(item);
  items.erase(std::remove_if(items.begin(), items.end(), huge), items.end());
  for (const build_item& item : big) index.side_positions.push_back(item.position);
  list.side_count = static_cast<uint32_t>(index.side_positions.size()) - list.first_side;
  describe_big_members(index, list, big);

  // With nothing bounded the side list alone gives the candidates.
  if (items.empty()) return;
  list.root = static_cast<uint32_t>(index.nodes.size());
  index.nodes.emplace_back();
  build_hierarchy(index, items, list.root);
}

}  // namespace

void put_lane(wide_node& node, int lane, const ray_box& box) {
  for (int k = 0; k < 3; ++k) {
    node.lower[k][lane] = box.lower[k];
    node.upper[k][lane] = box.upper[k];
  }
  // An infinite inverse radius (a sphere of radius 0) times a zero square
  // is no number; the largest float keeps the product at 0 there.
  const float inverse =
      box.root_pad > 0.0f ? std::min(box.inv_two_radius, std::numeric_limits<float>::max()) : 0.0f;
  node.inv_two_radius[lane] = box.whole_line != 0 ? -inverse : inverse;
}

void clear_lane(wide_node& node, int lane) {
  for (int k = 0; k < 3; ++k) node.lower[k][lane] = node.upper[k][lane] = 0.0f;
  node.inv_two_radius[lane] = 0.0f;
  node.child[lane] = EMPTY_LANE;
}

namespace {
// A list walked member by member: the boxes its members are screened with.
void screen_members(search_index& index, const list_record& list) {
  for (uint32_t position = 0; position < list.length; ++position) {
    list_member& member = index.members[list.first_member + position];
    const object_node& node = *member.node;
    const ray_box box = member_box(node);
    if (box.reach == hit_reach::never) {
      member.screen = SCREEN_NEVER;
      continue;
    }
    const bool costly = node.type == PARALLELOGRAM || node.type == TRIANGLE || node.type == RING ||
                        node.type == QUADRATIC;
    if (!costly || box.reach != hit_reach::bounded) continue;
    member.screen = static_cast<uint32_t>(index.screens.size());
    index.screens.push_back(box);
    index.screens.back().start = NEAREST_COUNTED_HIT;
  }
}

// A short list: each member's box in a lane of its own, by position.
void lay_out_member_lanes(search_index& index, list_record& list) {
  if (list.length < 2 || list.length >= MIN_HIERARCHY_LENGTH) return;
  list.first_lane = static_cast<uint32_t>(index.lane_nodes.size());
  index.lane_nodes.resize(index.lane_nodes.size() + (list.length + 3) / 4);
  for (uint32_t position = 0; position < list.length; ++position) {
    wide_node& node = index.lane_nodes[list.first_lane + position / 4];
    const int lane = static_cast<int>(position % 4);
    const ray_box box = member_box(*index.members[list.first_member + position].node);
    // Lanes without a box report nothing; always_met speaks for them.
    clear_lane(node, lane);
    if (box.reach == hit_reach::anywhere) list.always_met |= 1u << position;
    if (box.reach != hit_reach::bounded) continue;
    put_lane(node, lane, box);
    node.child[lane] = position;
    list.lane_members |= 1u << position;
  }
  for (uint32_t position = list.length; position % 4 != 0; ++position)
    clear_lane(index.lane_nodes[list.first_lane + position / 4], static_cast<int>(position % 4));
}
}  // namespace

search_index build_search_index(object_node* tree) {
  search_index index;
  index.tree = tree;
  // The margins of the four-lane test (shade/wide_box_test.h).
  index.lane_linear_pad = round_up(LINEAR_PAD + 16.0 * FLOAT_ROUNDING);
  index.lane_root_pad = round_up(ROOT_PAD * (1.0 + 64.0 * FLOAT_ROUNDING));
  // Lists are numbered as they are found; a group's child list gets its
  // number when the group is met and is filled later.
  std::vector<object_node*> heads;
  heads.push_back(tree);
  index.lists.push_back({});
  for (uint32_t id = 0; id < heads.size(); ++id) {
    const uint32_t first = static_cast<uint32_t>(index.members.size());
    uint32_t length = 0;
    for (object_node* node = heads[id]; node != nullptr; node = node->next) {
      uint32_t child = NO_LIST;
      if (node->type == BBOX && node->remove != nullptr) index.groups_with_holes = true;
      if (node->type == BBOX && node->child != nullptr) {
        child = static_cast<uint32_t>(heads.size());
        heads.push_back(node->child);
        index.lists.push_back({});
      }
      index.members.push_back({node, child, SCREEN_NONE});
      ++length;
    }
    index.lists[id].first_member = first;
    index.lists[id].length = length;
    index_list(index, id);
    if (index.lists[id].plain) {
      screen_members(index, index.lists[id]);
      lay_out_member_lanes(index, index.lists[id]);
    }
  }
  index.lists.shrink_to_fit();
  index.members.shrink_to_fit();
  index.screens.shrink_to_fit();
  index.nodes.shrink_to_fit();
  index.side_positions.shrink_to_fit();
  index.lane_nodes.shrink_to_fit();
  index.side_boxes.shrink_to_fit();
  return index;
}

std::size_t search_index_bytes(const search_index& index) {
  return sizeof(search_index) + index.lists.capacity() * sizeof(list_record) +
         index.members.capacity() * sizeof(list_member) +
         index.screens.capacity() * sizeof(ray_box) + index.nodes.capacity() * sizeof(wide_node) +
         index.side_positions.capacity() * sizeof(uint32_t) +
         index.lane_nodes.capacity() * sizeof(wide_node) +
         index.side_boxes.capacity() * sizeof(ray_box);
}

namespace {
// Both forms of make_search_ray in one body, inlined into each.
[[gnu::always_inline]] inline search_ray search_ray_of(const object_node& ray,
                                                       const double inverse_of[3]) {
  search_ray r;
  const float o[3] = {ray.loc.x, ray.loc.y, ray.loc.z};
  const float d[3] = {ray.vect1.x, ray.vect1.y, ray.vect1.z};
  // The limit is a float exactly, so float comparisons decide as double ones would.
  constexpr auto limit = static_cast<float>(BOUND_LIMIT);
  static_assert(static_cast<double>(limit) == BOUND_LIMIT);
  bool usable = true;
  bool slab_axes = true;
  float place[3];
  for (int k = 0; k < 3; ++k) {
    place[k] = std::fabs(o[k]);
    const float size = std::fabs(d[k]);
    usable = usable && place[k] <= limit && size <= limit;
    const double inverse = inverse_of[k];
    r.origin[k] = o[k];
    r.inverse[k] = inverse;
    r.lane_origin[k] = o[k];
    r.parallel[k] = static_cast<double>(size) < 0.001;
    // The usual ray: every axis a slab, the lanes' inverse that of
    // lane_inverse_of (the same division, rounded once more).
    axis_rule rule = axis_rule::slab;
    float lane_inverse = static_cast<float>(inverse);
    if (r.parallel[k]) {
      if (size == 0.0f)
        rule = axis_rule::zero_slab;
      else if (size >= SMALLEST_SLAB_COMPONENT)
        rule = axis_rule::near_slab;
      else
        rule = axis_rule::unbounded;
      if (rule != axis_rule::near_slab) lane_inverse = 0.0f;
      slab_axes = false;
    }
    r.rule[k] = rule;
    r.lane_inverse[k] = lane_inverse;
    r.lane_neg_inverse[k] = -lane_inverse;
  }
  r.usable = usable;
  r.slab_axes = slab_axes;
  // Folded as lane_reach_of folds, so a NaN lands alike.
  r.origin_reach = std::max(std::max(std::max(0.0f, place[0]), place[1]), place[2]);
  r.lane_reach = std::max(std::max(place[0], place[1]), place[2]);
  return r;
}
}  // namespace

search_ray make_search_ray(const object_node& ray) {
  const double inverse[3] = {1.0 / static_cast<double>(ray.vect1.x),
                             1.0 / static_cast<double>(ray.vect1.y),
                             1.0 / static_cast<double>(ray.vect1.z)};
  return search_ray_of(ray, inverse);
}

search_ray make_search_ray(const object_node& ray, const double inverse[3]) {
  return search_ray_of(ray, inverse);
}

namespace {
// Candidate sets are small: insertion sort, unless one is not.
void order_pair(uint32_t& a, uint32_t& b) {
  const uint32_t low = std::min(a, b);
  b = std::max(a, b);
  a = low;
}

void sort_positions(uint32_t* begin, uint32_t* end) {
  // The usual sets of two to four by fixed exchanges, which need no branch
  // on the values.
  switch (end - begin) {
    case 0:
    case 1:
      return;
    case 2:
      order_pair(begin[0], begin[1]);
      return;
    case 3:
      order_pair(begin[0], begin[1]);
      order_pair(begin[1], begin[2]);
      order_pair(begin[0], begin[1]);
      return;
    case 4:
      order_pair(begin[0], begin[1]);
      order_pair(begin[2], begin[3]);
      order_pair(begin[0], begin[2]);
      order_pair(begin[1], begin[3]);
      order_pair(begin[1], begin[2]);
      return;
    default:
      break;
  }
  if (end - begin > 32) {
    std::sort(begin, end);
    return;
  }
  for (uint32_t* i = begin + 1; i < end; ++i) {
    const uint32_t v = *i;
    uint32_t* j = i;
    for (; j != begin && *(j - 1) > v; --j) *j = *(j - 1);
    *j = v;
  }
}
}  // namespace

lane_ray make_lane_ray(const search_index& index, const search_ray& ray) {
  lane_ray lanes;
  for (int k = 0; k < 3; ++k) {
    lanes.origin[k] = lanes_all(ray.lane_origin[k]);
    lanes.inverse[k] = lanes_all(ray.lane_inverse[k]);
    lanes.neg_inverse[k] = lanes_all(ray.lane_neg_inverse[k]);
  }
  lanes.reach = lanes_all(ray.lane_reach);
  lanes.linear_pad = lanes_all(index.lane_linear_pad);
  lanes.root_pad = lanes_all(index.lane_root_pad);
  lanes.minus_infinity = lanes_all(-std::numeric_limits<float>::infinity());
  lanes.plus_infinity = lanes_all(std::numeric_limits<float>::infinity());
  return lanes;
}

namespace {

// Writes the positions of the leaf lanes the ray may meet to found and
// returns how many.
template <bool slab_axes>
uint32_t collect_from_hierarchy(const search_index& index, const list_record& list,
                                const search_ray& ray, uint32_t* found, uint32_t* stack) {
  const lane_ray lanes = make_lane_ray(index, ray);
  uint32_t* out = found;
  uint32_t* top = stack;
  *top++ = list.root;
  while (top != stack) {
    const wide_node& node = index.nodes[*--top];
    // Branches on the lanes met let the processor run ahead to the next
    // node; a stack computed from the result would wait for each test.
    unsigned bits = wide_node_meets<slab_axes>(node, lanes, ray);
    for (int lane = 0; bits != 0; ++lane, bits >>= 1) {
      if ((bits & 1u) == 0) continue;
      // Written both ways, only the right pointer moving on: a branch on
      // leaf or node would be foreseen badly.
      const uint32_t child = node.child[lane];
      const uint32_t leaf = child >> 31;
      *out = child & ~LEAF_LANE;
      out += leaf;
      *top = child;
      top += leaf ^ 1u;
    }
  }
  return static_cast<uint32_t>(out - found);
}

template <bool slab_axes>
void append_from_hierarchy(const search_index& index, const list_record& list,
                           const search_ray& ray, search_scratch& scratch) {
  // One more than can be used, for the write that does not count.
  if (scratch.node_stack.size() <= index.stack_need)
    scratch.node_stack.resize(index.stack_need + 1);
  if (scratch.found.size() <= index.longest_list) scratch.found.resize(index.longest_list + 1);
  uint32_t* const found = scratch.found.data();
  const uint32_t count =
      collect_from_hierarchy<slab_axes>(index, list, ray, found, scratch.node_stack.data());
  scratch.candidates.insert(scratch.candidates.end(), found, found + count);
}

}  // namespace

void collect_candidates(const search_index& index, const list_record& list, const search_ray& ray,
                        search_scratch& scratch) {
  std::vector<uint32_t>& out = scratch.candidates;
  const std::size_t base = out.size();
  const uint32_t* const side = index.side_positions.data() + list.first_side;
  for (uint32_t i = 0; i < list.always_side_count; ++i) out.push_back(side[i]);
  for (uint32_t i = list.always_side_count; i < list.side_count; ++i)
    if (box_may_meet(index.side_boxes[list.first_side + i], ray)) out.push_back(side[i]);
  if (list.root != NO_LIST) {
    if (ray.slab_axes)
      append_from_hierarchy<true>(index, list, ray, scratch);
    else
      append_from_hierarchy<false>(index, list, ray, scratch);
  }
  sort_positions(out.data() + base, out.data() + out.size());
}
