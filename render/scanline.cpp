#include "render/scanline.h"

#include "core/world.h"
#include "shade/trace.h"

namespace {

// Low byte of a component; a negative one would show as a bright colour,
// so it is written as 0.
uint8_t pixel_byte(int16_t component) {
  return component < 0 ? 0 : static_cast<uint8_t>(component & 0xFF);
}

std::size_t picture_width() { return static_cast<std::size_t>(world.width < 0 ? 0 : world.width); }

}  // namespace

scanline_pixels make_scanline_pixels() {
  const std::size_t width = picture_width();
  return {std::vector<uint8_t>(width), std::vector<uint8_t>(width), std::vector<uint8_t>(width)};
}

void trace_scanline(tracer_context& context, object_node& ray, int y, scanline_pixels& pixels) {
  const object_node& observer = *world.observer;
  const std::size_t width = picture_width();
  // Pixels are square: the horizontal spacing carries an aspect factor of 1.
  const double horizontal_step = static_cast<double>(world.focal_length) * 1.0;
  const float v =
      static_cast<float>(static_cast<double>(world.half_height - y) / world.focal_length);
  for (std::size_t x = 0; x < width; ++x) {
    const float h = static_cast<float>(static_cast<double>(world.half_width - static_cast<int>(x)) /
                                       horizontal_step);
    ray_origin(ray) = observer_eye(observer);
    ray_direction(ray) = observer_direction(observer);
    vec_madd(ray_direction(ray), h, world.cam_horizontal, v, world.cam_vertical);
    ray.inside = 0;
    ray.depth = 0;
    color_triple color;
    trace_ray(context, ray, color, 1.0);
    ++context.counters.primary_rays;
    pixels.red[x] = pixel_byte(color.red);
    pixels.green[x] = pixel_byte(color.green);
    pixels.blue[x] = pixel_byte(color.blue);
  }
}
