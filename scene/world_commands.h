#pragma once
// The top level of the scene language and the commands that set up the world.
struct object_node;

void parse_world();
object_node* parse_block();
bool parse_world_command(const char* token);
object_node* parse_object_command(const char* token);
void parse_default();
bool parse_lamp();
void parse_observer();
void parse_sky();
void link_lamp(object_node* lamp);
