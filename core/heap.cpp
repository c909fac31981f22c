#include "core/heap.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/fatal_error.h"
#include "core/memory_limit.h"
#include "core/object_node.h"
#include "core/pattern_record.h"

namespace {

constexpr std::size_t chunk_size = 4096;

// Records are handed out from chunks so that a million-object scene makes a
// few hundred allocations, not a million.
template <typename T>
class chunk_pool {
 public:
  T* take() {
    if (used_ == chunk_size || chunks_.empty()) {
      chunks_.push_back(std::unique_ptr<T[]>(new T[chunk_size]));
      used_ = 0;
    }
    T* record = &chunks_.back()[used_++];
    *record = T{};
    return record;
  }
  // Keeps the first chunk: runs in one process (tests, fuzzing) would
  // otherwise take and touch fresh memory for every scene.
  void clear() {
    if (chunks_.size() > 1) chunks_.resize(1);
    used_ = 0;
  }

 private:
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t used_ = 0;
};

int64_t nodes_in(int64_t bytes) { return bytes / static_cast<int64_t>(sizeof(object_node)); }

// A quarter of the memory the process can count on leaves room for
// everything else.
int64_t default_node_budget() { return nodes_in(memory_available() / 4); }

struct heap_state {
  chunk_pool<object_node> nodes;
  chunk_pool<pattern_record> patterns;
  std::vector<std::unique_ptr<char[]>> names;
  int64_t node_count = 0;
  int64_t node_budget = default_node_budget();
};

heap_state& heap() {
  static heap_state state;
  return state;
}

}  // namespace

object_node* heap_new_node() {
  heap_state& h = heap();
  if (h.node_count >= h.node_budget) fatal_error(4, 803);
  try {
    object_node* node = h.nodes.take();
    ++h.node_count;
    return node;
  } catch (const std::bad_alloc&) {
    fatal_error(4, 803);
  }
}

int64_t heap_nodes_left() {
  const heap_state& h = heap();
  return h.node_budget - h.node_count;
}

pattern_record* heap_new_pattern() {
  try {
    return heap().patterns.take();
  } catch (const std::bad_alloc&) {
    fatal_error(4, 802);
  }
}

char* heap_copy_name(const char* text) {
  try {
    const std::size_t length = std::strlen(text);
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), text, length + 1);
    heap().names.push_back(std::move(copy));
    return heap().names.back().get();
  } catch (const std::bad_alloc&) {
    fatal_error(4, 1503);
  }
}

void heap_reset() {
  heap_state& h = heap();
  h.nodes.clear();
  h.patterns.clear();
  h.names.clear();
  h.node_count = 0;
}

void heap_set_node_budget(int64_t nodes) { heap().node_budget = nodes; }

void heap_set_memory_budget(int64_t bytes) { heap().node_budget = nodes_in(bytes); }
