/*
 * Defines the single scene record and resets it to its start values: a 640 by 480 picture scanned
 * top to bottom, focal length 50, shadows on and a default surface colour.
 */
#include "core/world.h"

world_record world{};

void set_world_defaults() {
  // Saved first because assigning a value-initialised record zeroes every field, the line number
  // included.
  const int32_t line_number = world.line_number;
  world = world_record{};
  world.line_number = line_number;

  world.width = 640;
  world.height = 480;
  world.half_width = static_cast<int16_t>(world.width / 2);
  world.half_height = static_cast<int16_t>(world.height / 2);
  world.first_scan = 0;
  world.last_scan = static_cast<int16_t>(world.height - 1);

  world.focal_length = 50.0f;

  color_info& d = world.default_cinfo;
  d.amb = {25, 25, 25};
  d.diff = {63, 63, 63};
  d.mirror = {0, 0, 0};
  d.trans = {0, 0, 0};
  d.density = {0.01f, 0.01f, 0.01f};
  d.sreflect = 10.0f;
  d.index = 63.0f;
  d.fuzz = 0;
  d.reflect = 0;
  d.dither = 3;

  world.shadows = 1;
  world.threshold = 0.1f;
  // The same 0.1 threshold on the 0..63 colour scale: 0.1 times 63 is about 6.3, truncated to 6.
  world.color_threshold = trunc_to_int16(static_cast<double>(0.1f) * 63.0);
  world.outside_index = 1.0f;
}
