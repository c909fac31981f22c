#include "scene/instances.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/object_node.h"
#include "core/world.h"
#include "geom/object_ops.h"
#include "scene/parameter_list.h"

namespace {

// Visits the node, then its group's contents, then (unless top) its
// following siblings and their groups: the order of a pre-order walk. The
// visitor returns false to stop the walk.
template <typename Node, typename Visit>
void walk_tree(Node* node, bool top, Visit&& visit) {
  struct walk_item {
    Node* node;
    bool top;
  };
  std::vector<walk_item> pending;
  pending.push_back({node, top});
  while (!pending.empty()) {
    const walk_item item = pending.back();
    pending.pop_back();
    if (item.node == nullptr) continue;
    if (!visit(*item.node)) return;
    if (!item.top) pending.push_back({item.node->next, false});
    pending.push_back({item.node->child, false});
  }
}

// The number of nodes a copy would take, counted no further than limit + 1.
int64_t count_nodes(const object_node* node, bool top, int64_t limit) {
  int64_t count = 0;
  walk_tree(node, top, [&](const object_node&) { return ++count <= limit; });
  return count;
}

object_node* copy_node(const object_node& source) {
  return create_object(source.type, source.loc, source.vect1, source.vect2, source.vect3,
                       &source.cinfo, source.pattern, source.remove, nullptr, source.upper,
                       source.lower, source.scalar, source.xmult, source.ymult);
}

}  // namespace

object_node* parse_instance_of() {
  vector scale{1.0f, 1.0f, 1.0f};
  vector position{0.0f, 0.0f, 0.0f};
  const char* name = nullptr;
  bool has_position = false;
  read_parameter_list({1203,
                       nullptr,
                       {
                           name_parameter("NAME", name),
                           vector_parameter(POSITION_WORDS, position, &has_position),
                           vector_parameter({"SCALE"}, scale),
                       }});
  if (name == nullptr || !has_position) fatal_error(2, 1204);
  const object_node* definition = find_named_object(world.instances, name);
  if (definition == nullptr) fatal_error(17, 1205);
  object_node* copy = copy_subtree(definition, true);
  if (copy == nullptr) fatal_error(6, 1206);
  resize_tree(copy, scale, true);
  offset_tree(copy, position, true);
  return copy;
}

object_node* find_named_object(object_node* node, const char* name) {
  object_node* found = nullptr;
  walk_tree(node, false, [&](object_node& current) {
    if (current.name != nullptr && std::strcmp(current.name, name) == 0) found = &current;
    return found == nullptr;
  });
  return found;
}

object_node* copy_subtree(const object_node* node, bool top) {
  // Copies of copies multiply fast: refuse a copy that would overrun the
  // node budget before taking any of it.
  const int64_t left = heap_nodes_left();
  if (count_nodes(node, top, left) > left) fatal_error(4, 803);

  // Each pending source node comes with the link that is to hold its copy.
  struct copy_item {
    const object_node* source;
    object_node** link;
    bool top;
  };
  object_node* result = nullptr;
  std::vector<copy_item> pending;
  pending.push_back({node, &result, top});
  while (!pending.empty()) {
    const copy_item item = pending.back();
    pending.pop_back();
    if (item.source == nullptr) continue;
    object_node* copy = copy_node(*item.source);
    *item.link = copy;
    if (!item.top) pending.push_back({item.source->next, &copy->next, false});
    pending.push_back({item.source->child, &copy->child, false});
  }
  return result;
}

void offset_tree(object_node* node, const vector& displacement, bool top) {
  walk_tree(node, top, [&](object_node& current) {
    object_ops[current.type].offset(current, displacement);
    return true;
  });
}

void resize_tree(object_node* node, const vector& scale, bool top) {
  walk_tree(node, top, [&](object_node& current) {
    object_ops[current.type].resize(current, scale);
    return true;
  });
}
