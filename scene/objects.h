#pragma once
// The five commands that each read one visible object. Each takes its input
// after the keyword, returns the new node (never null) and counts it.
struct object_node;
struct pattern_record;

object_node* parse_sphere();
object_node* parse_parallelogram();
object_node* parse_triangle();
object_node* parse_ring();
object_node* parse_quadratic();

// Reads a pattern name and gives the pattern defined under it.
pattern_record* read_pattern_ref();
