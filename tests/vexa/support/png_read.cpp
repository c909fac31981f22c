/*
 * Decodes a PNG with libpng's simplified API into packed 8-bit RGB. On any failure the result
 * keeps width and height 0 and an empty pixel buffer.
 */
#include "tests/vexa/support/png_read.h"

#include <png.h>

decoded_png read_png(const std::string& path) {
  decoded_png result;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return result;
  // The format is set after the header has been read, so libpng converts grey, palette or alpha
  // files to plain RGB.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows are packed with no padding.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return result;
  result.width = image.width;
  result.height = image.height;
  result.rgb = std::move(pixels);
  return result;
}
