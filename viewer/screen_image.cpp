/*
 * Captures what the emulated VGA shows as an RGB image, passing each video-memory byte of the
 * mode's visible area through the colour registers.
 */
#include "viewer/screen_image.h"

#include "viewer/video_bios.h"

rgb_image capture_screen(const vga_hardware& hardware) {
  const mode_geometry geometry = graphics_mode_geometry(hardware.video_mode);
  rgb_image image;
  image.width = geometry.width;
  image.height = geometry.height;
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  image.rgb.assign(pixels * 3, 0);
  // A blanked screen keeps the zero-filled buffer: a full-size black image.
  if (hardware.screen_blanked()) return image;
  for (std::size_t i = 0; i < pixels; ++i) {
    const auto& entry = hardware.dac_entry(hardware.memory_at(static_cast<std::uint32_t>(i)));
    for (int component = 0; component < 3; ++component) {
      image.rgb[i * 3 + component] = intensity_8bit(entry[component]);
    }
  }
  return image;
}
