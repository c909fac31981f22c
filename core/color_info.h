#pragma once
// Surface attributes carried by every surface, the world default, pattern
// shapes and the working copy of one hit.
#include <cstdint>

#include "core/vector.h"

struct color_info {
  color_triple amb;
  color_triple diff;
  color_triple mirror;
  color_triple trans;
  vector density;
  float sreflect;
  float index;
  int16_t fuzz;
  int16_t reflect;
  int32_t dither;  // saturating conversion of the scene's number
};

// A null destination copies nothing.
void copy_color_info(color_info* dst, const color_info& src);
void copy_default_cinfo(color_info* dst);
