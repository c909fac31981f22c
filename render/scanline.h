#pragma once
// One scanline of the picture: its primary rays traced pixel by pixel into
// three byte buffers, as the raw image file holds them.
#include <cstdint>
#include <vector>

#include "core/object_node.h"
#include "core/tracer_context.h"

struct scanline_pixels {
  std::vector<uint8_t> red, green, blue;
};

// Buffers for a scanline of world.width pixels (none when the width is 0 or
// below).
scanline_pixels make_scanline_pixels();

// Traces every pixel of scanline y with the given LINE node as the primary
// ray, left to right.
void trace_scanline(tracer_context& context, object_node& ray, int y, scanline_pixels& pixels);
