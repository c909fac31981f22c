#include "render/scanline.h"

#include <algorithm>

#include "core/world.h"
#include "shade/ray_bundle.h"
#include "shade/trace.h"

namespace {

// Pixels traced as one bundle of primary rays: enough to share the bundle's
// set-up, few enough that their directions stay close.
constexpr std::size_t BUNDLE_WIDTH = 16;

// Low byte of a component; a negative one would show as a bright colour,
// so it is written as 0.
uint8_t pixel_byte(int16_t component) {
  return component < 0 ? 0 : static_cast<uint8_t>(component & 0xFF);
}

std::size_t picture_width() { return static_cast<std::size_t>(world.width < 0 ? 0 : world.width); }

// Direction of the primary ray through the pixel at h across and v up.
vector primary_direction(const object_node& observer, float h, float v) {
  vector direction = observer_direction(observer);
  vec_madd(direction, h, world.cam_horizontal, v, world.cam_vertical);
  return direction;
}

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
  vector directions[BUNDLE_WIDTH];
  for (std::size_t first = 0; first < width; first += BUNDLE_WIDTH) {
    const std::size_t count = std::min(BUNDLE_WIDTH, width - first);
    for (std::size_t i = 0; i < count; ++i) {
      const int x = static_cast<int>(first + i);
      const float h =
          static_cast<float>(static_cast<double>(world.half_width - x) / horizontal_step);
      directions[i] = primary_direction(observer, h, v);
    }
    prepare_bundle(context, observer_eye(observer), directions, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
      ray_origin(ray) = observer_eye(observer);
      ray_direction(ray) = directions[i];
      ray.inside = 0;
      ray.depth = 0;
      color_triple color;
      trace_ray(context, ray, color, 1.0);
      ++context.counters.primary_rays;
      pixels.red[first + i] = pixel_byte(color.red);
      pixels.green[first + i] = pixel_byte(color.green);
      pixels.blue[first + i] = pixel_byte(color.blue);
    }
  }
}
