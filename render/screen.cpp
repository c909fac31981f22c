/*
 * Traces scanlines first_scan to last_scan in order on one thread. One ray and one pixel buffer
 * set are reused, and each line is written after its progress line.
 */
#include "render/screen.h"

#include "core/object_node.h"
#include "core/world.h"
#include "render/progress.h"
#include "render/raw_file.h"
#include "render/scanline.h"

void trace_screen(tracer_context& context) {
  object_node& ray = *create_ray();
  scanline_pixels pixels = make_scanline_pixels();
  for (int y = world.first_scan; y <= world.last_scan; ++y) {
    report_scanline_progress(y);
    trace_scanline(context, ray, y, pixels);
    write_scanline(static_cast<int16_t>(y), pixels.red.data(), pixels.green.data(),
                   pixels.blue.data());
  }
}
