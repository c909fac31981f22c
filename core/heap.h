#pragma once
// Memory for nodes, names and pattern records. Everything taken while a scene
// is read lives until the run ends; heap_reset gives it all back at once
// (between independent runs in one process, as the tests do).
#include <cstddef>
#include <cstdint>

struct object_node;
struct pattern_record;

// A zero-filled node; message 4 with code 803 when the node budget is spent
// or memory runs out.
object_node* heap_new_node();

// How many more nodes the budget allows. Instances multiply quickly, so the
// budget is checked before a copy is made rather than when memory is gone.
int64_t heap_nodes_left();

// A pattern record with every field zero; message 4 with code 802 on failure.
pattern_record* heap_new_pattern();

// A copy of a text; message 4 with code 1503 on failure.
char* heap_copy_name(const char* text);

void heap_reset();

// The node budget: by default as many nodes as fit in a quarter of the
// memory available (core/memory_limit.h). Tests may lower it.
void heap_set_node_budget(int64_t nodes);

// The node budget as the bytes the nodes may take (--max-memory).
void heap_set_memory_budget(int64_t bytes);
