#pragma once
// The renderer's one global state: settings written while the scene is read,
// the world's contents, shading settings, statistics and the search state of
// the tracer.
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

  // Statistics.
  int32_t object_count;
  int32_t lamp_count;
  int64_t intersect_tests;
  int64_t object_hits;
  int64_t bbox_hits;
  int64_t primary_rays;
  int64_t lamp_rays;
  int64_t secondary_rays;
  int64_t pattern_checks;

  // Input line while the scene is read, -1 afterwards.
  int32_t line_number;

  // Search state of the tracer.
  object_node* nearest_hit;
  int16_t shadow_stop;
  vector entry_point;
};

extern world_record world;

// Puts every field to its start value; line_number is left as it is.
void set_world_defaults();
