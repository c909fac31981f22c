/*
 * Copies surface attributes into a record, either from a given source or from the world default.
 */
#include "core/color_info.h"

#include "core/world.h"

void copy_color_info(color_info* dst, const color_info& src) {
  if (dst == nullptr) return;
  *dst = src;
}

void copy_default_cinfo(color_info* dst) { copy_color_info(dst, world.default_cinfo); }
