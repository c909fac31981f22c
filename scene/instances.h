#pragma once
// INSTANCE_OF: placing scaled, moved copies of the objects defined in the
// last instances section. Every walk here goes along lists and into groups
// with an explicit stack, so no depth or length of input exhausts the stack.
struct object_node;
struct vector;

// Reads an INSTANCE_OF command (the keyword has been read); returns the
// placed copy, which the caller links into its block.
object_node* parse_instance_of();

// The first node named `name` in a depth-first walk of the list from `node`:
// a group's contents before the nodes that follow the group.
object_node* find_named_object(object_node* node, const char* name);

// A copy of the node and everything in its group, without names; when `top`
// is false, the node's following siblings are copied too.
object_node* copy_subtree(const object_node* node, bool top);

// The offset (resize) routine of each node's type, applied to the node and
// everything in its group, and, when `top` is false, to its following
// siblings and their groups.
void offset_tree(object_node* node, const vector& displacement, bool top);
void resize_tree(object_node* node, const vector& scale, bool top);
