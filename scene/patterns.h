#pragma once
// PATTERN definitions: a named cell of shapes, each with its own attributes,
// kept in the world's pattern list for the object commands to refer to.
struct pattern_record;

// Reads a PATTERN command (the keyword has been read) and puts the pattern at
// the front of the world's list.
void parse_pattern();

// Reads the shape named by the token, or returns null having read nothing
// when the token names no shape.
pattern_record* parse_shape(const char* token);
pattern_record* parse_rectangle();
pattern_record* parse_circle();
pattern_record* parse_polygon();

// A record with name, shapes, next and points null.
pattern_record* new_pattern_record();

// The latest pattern defined under the name, or null.
pattern_record* find_pattern(const char* name);
