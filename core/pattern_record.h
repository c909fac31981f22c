#pragma once
// One record kind serves for a pattern, each of its shapes and each corner of
// a polygon.
#include <cstdint>

#include "core/color_info.h"

enum pattern_kind : int16_t {
  PATTERN_KIND = 0,
  RECTANGLE_KIND = 1,
  CIRCLE_KIND = 2,
  POLYGON_KIND = 3,
};

struct pattern_record {
  int16_t kind;
  float x_size, y_size;
  float start_x, start_y;
  float end_x, end_y;
  float radius;
  color_info cinfo;
  const char* name;
  pattern_record* shapes;
  pattern_record* next;
  pattern_record* points;
};
