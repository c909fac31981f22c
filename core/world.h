#pragma once
// The scene record: settings and contents written while the scene is read,
// read-only while rays are traced (what changes per ray lives in each
// tracer_context).
#include <cstdint>
#include <cstdio>

#include "core/color_info.h"
#include "core/object_node.h"
#include "core/pattern_record.h"
#include "core/vector.h"

struct world_record {
  // Image and scan settings.
  int16_t width;
  int16_t height;
  int16_t half_width;
  int16_t half_height;
  int16_t first_scan;
  int16_t last_scan;

  // Camera and file.
  float focal_length;
  object_node* observer;
  vector cam_horizontal;
  vector cam_vertical;
  const char* file_name;
  std::FILE* out_file;

  // Contents.
  object_node* tree;
  object_node* lamps;
  object_node* sky;
  object_node* instances;
  pattern_record* patterns;

  // Shading settings.
  color_info default_cinfo;
  int16_t shadows;
  float threshold;
  int16_t color_threshold;
  float outside_index;
  color_triple zenith_color;
  color_triple horizon_color;

  // Counted while the scene is read.
  int32_t object_count;
  int32_t lamp_count;

  // Input line while the scene is read, -1 afterwards.
  int32_t line_number;
};

extern world_record world;

// Puts every field to its start value; line_number is left as it is.
void set_world_defaults();
