// vexa in the browser keeps no PNG copy of the picture: libpng is not built
// for WebAssembly here, and the page draws the raw image file itself (and
// offers it as a PNG). --png is answered with a reason.
#include "render/png_picture.h"

png_picture::png_picture(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

void png_picture::put_scanline(int, const uint8_t*, const uint8_t*, const uint8_t*) {}

bool png_picture::save(const std::string&, std::string& reason) const {
  reason = "PNG output is not built into the browser version";
  return false;
}
