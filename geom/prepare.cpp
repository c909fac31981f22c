#include "geom/prepare.h"

#include <vector>

#include "core/fatal_error.h"
#include "geom/object_ops.h"

namespace {
// The box around every child of a group whose inner groups are already bounded.
void bound_group(object_node& group) {
  group.lower = {3.0e30f, 3.0e30f, 3.0e30f};
  group.upper = {-3.0e30f, -3.0e30f, -3.0e30f};
  for (const object_node* m = group.child; m != nullptr; m = m->next) {
    vector clo, chi;
    object_ops[m->type].extent(clo, chi, *m);
    if (group.lower.x >= clo.x) group.lower.x = clo.x;
    if (group.lower.y >= clo.y) group.lower.y = clo.y;
    if (group.lower.z >= clo.z) group.lower.z = clo.z;
    if (group.upper.x <= chi.x) group.upper.x = chi.x;
    if (group.upper.y <= chi.y) group.upper.y = chi.y;
    if (group.upper.z <= chi.z) group.upper.z = chi.z;
  }
}

enum class bound_stage { enter, child_done, next_done };

struct bound_step {
  object_node* node;
  bound_stage stage;
};

// Only a group may carry a child list.
void check_group(const object_node& node, int code) {
  if (node.child != nullptr && node.type != BBOX) fatal_error(6, code);
}
}  // namespace

// Post-order: a node's child list and the rest of its own list are bounded
// before the node itself, so inner groups are ready when their parent asks.
// A node that is not a group has nothing to do afterwards, so its step is
// reused for the next node and a plain list keeps the stack at one step.
void bound_tree(object_node* node) {
  if (node == nullptr) return;
  std::vector<bound_step> steps;
  check_group(*node, 801);
  steps.push_back({node, bound_stage::enter});
  while (!steps.empty()) {
    bound_step& step = steps.back();
    object_node* current = step.node;
    if (step.stage == bound_stage::enter) {
      step.stage = bound_stage::child_done;
      if (current->child != nullptr) {
        check_group(*current->child, 801);
        steps.push_back({current->child, bound_stage::enter});
        continue;
      }
    }
    if (step.stage == bound_stage::child_done) {
      object_node* next = current->next;
      if (current->type != BBOX) {
        if (next == nullptr) {
          steps.pop_back();
        } else {
          check_group(*next, 801);
          step = {next, bound_stage::enter};
        }
        continue;
      }
      step.stage = bound_stage::next_done;
      if (next != nullptr) {
        check_group(*next, 801);
        steps.push_back({next, bound_stage::enter});
        continue;
      }
    }
    steps.pop_back();
    bound_group(*current);
  }
}

// Pre-order: each node is prepared before its child list, and a child list is
// finished before the rest of the list it hangs from. Only the lists still to
// be resumed are kept, one per open group level.
void prepare_tree(object_node* node) {
  std::vector<object_node*> resume;
  object_node* current = node;
  while (true) {
    while (current != nullptr) {
      object_ops[current->type].prepare(*current);
      if (current->child != nullptr) {
        check_group(*current, 802);
        if (current->next != nullptr) resume.push_back(current->next);
        current = current->child;
      } else {
        current = current->next;
      }
    }
    if (resume.empty()) break;
    current = resume.back();
    resume.pop_back();
  }
}
