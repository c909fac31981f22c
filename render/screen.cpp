#include "render/screen.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/object_node.h"
#include "core/vector.h"
#include "core/world.h"
#include "render/progress.h"
#include "render/raw_file.h"
#include "shade/trace.h"

namespace {

// Low byte of a component; a negative one would show as a bright colour,
// so it is written as 0.
uint8_t pixel_byte(int16_t component) {
  return component < 0 ? 0 : static_cast<uint8_t>(component & 0xFF);
}

}  // namespace

void trace_screen(tracer_context& context) {
  object_node& ray = *create_ray();
  const object_node& observer = *world.observer;
  const int width = world.width < 0 ? 0 : world.width;
  std::vector<uint8_t> red(static_cast<std::size_t>(width));
  std::vector<uint8_t> green(static_cast<std::size_t>(width));
  std::vector<uint8_t> blue(static_cast<std::size_t>(width));
  // Pixels are square: the horizontal spacing carries an aspect factor of 1.
  const double horizontal_step = static_cast<double>(world.focal_length) * 1.0;

  for (int y = world.first_scan; y <= world.last_scan; ++y) {
    report_scanline_progress(y);
    const float v = static_cast<float>(static_cast<double>(world.half_height - y) / world.focal_length);
    for (int x = 0; x < width; ++x) {
      const float h = static_cast<float>(static_cast<double>(world.half_width - x) / horizontal_step);
      ray_origin(ray) = observer_eye(observer);
      ray_direction(ray) = observer_direction(observer);
      vec_madd(ray_direction(ray), h, world.cam_horizontal, v, world.cam_vertical);
      ray.inside = 0;
      ray.depth = 0;
      color_triple color;
      trace_ray(context, ray, color, 1.0);
      ++context.counters.primary_rays;
      red[static_cast<std::size_t>(x)] = pixel_byte(color.red);
      green[static_cast<std::size_t>(x)] = pixel_byte(color.green);
      blue[static_cast<std::size_t>(x)] = pixel_byte(color.blue);
    }
    write_scanline(static_cast<int16_t>(y), red.data(), green.data(), blue.data());
  }
}
