#pragma once
// The ten surface attribute keywords every surface command accepts.
#include "core/color_info.h"

// Reads the value of an attribute keyword into cinfo. Returns 1 when the
// token was one of the ten attribute keywords, else 0 with nothing read.
int parse_attribute(const char* token, color_info& cinfo);
