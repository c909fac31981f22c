#include "geom/fillers.h"

#include "core/fatal_error.h"

// A slot that a type does not have: reaching it is an internal fault.
int16_t illegal_operation(const object_node&, const object_node&, float&) { fatal_error(6, 9999); }

void illegal_operation(vector&, const object_node&, const vector&) { fatal_error(6, 9999); }

void illegal_operation(vector&, vector&, const object_node&) { fatal_error(6, 9999); }

void illegal_operation(const object_node&, const vector&, float&, float&) { fatal_error(6, 9999); }

void illegal_operation(object_node&, const vector&) { fatal_error(6, 9999); }

void no_prepare(object_node&) {}
