#include "render/camera.h"

#include "core/fatal_error.h"
#include "core/vector.h"
#include "core/world.h"

namespace {

bool is_zero(const vector& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void setup_observer() {
  object_node* const observer = world.observer;
  if (observer == nullptr) fatal_error(10, 1);

  vector& direction = observer_direction(*observer);
  vec_normalize(direction);
  // Eye at the point looked at: no viewing direction.
  if (is_zero(direction)) fatal_error(1, 2);

  vec_copy(world.cam_vertical, observer_up(*observer));
  vec_cross(world.cam_horizontal, world.cam_vertical, direction);
  // UP along the viewing direction (or zero) leaves no horizontal.
  if (is_zero(world.cam_horizontal)) fatal_error(1, 2);
  vec_cross(world.cam_vertical, direction, world.cam_horizontal);
  vec_normalize(world.cam_vertical);
  vec_normalize(world.cam_horizontal);

  // Every pixel divides by the focal length.
  if (world.focal_length == 0.0f) fatal_error(1, 2);
  world.focal_length = static_cast<float>(static_cast<double>(world.focal_length) * 5.0);
}
