/*
 * Writes an rgb_image through libpng's simplified API, with rows three bytes per pixel wide. An
 * image with zero or negative size is refused before libpng is called.
 */
#include "viewer/png_writer.h"

#include <png.h>

#include <cstring>

bool write_png(const std::string& path, const rgb_image& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  png_image description;
  std::memset(&description, 0, sizeof description);
  description.version = PNG_IMAGE_VERSION;
  description.width = static_cast<png_uint_32>(image.width);
  description.height = static_cast<png_uint_32>(image.height);
  description.format = PNG_FORMAT_RGB;
  const int written = png_image_write_to_file(&description, path.c_str(), 0, image.rgb.data(),
                                              image.width * 3, nullptr);
  // This frees whatever libpng kept in the description, whether or not the write succeeded.
  png_image_free(&description);
  return written != 0;
}
