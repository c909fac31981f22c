#pragma once
// The two passes over the world tree after parsing: bounds of every group,
// then the per-object precomputation. Both walk lists of any length and
// groups of any depth without recursion.
struct object_node;

void bound_tree(object_node* node);
void prepare_tree(object_node* node);
