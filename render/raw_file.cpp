#include "render/raw_file.h"

#include <cstdio>

#include "core/fatal_error.h"
#include "core/world.h"
#include "render/png_picture.h"

namespace {

void put_int16(std::FILE* file, int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  const unsigned char bytes[2] = {static_cast<unsigned char>(bits & 0xFF),
                                  static_cast<unsigned char>(bits >> 8)};
  std::fwrite(bytes, 1, 2, file);
}

png_picture* scanline_copy = nullptr;

}  // namespace

void copy_scanlines_to(png_picture* picture) { scanline_copy = picture; }

void open_output() {
  std::FILE* file = world.file_name != nullptr ? std::fopen(world.file_name, "wb") : nullptr;
  if (file == nullptr) fatal_error(7, 804);
  world.out_file = file;
  put_int16(file, world.width);
  put_int16(file, world.height);
}

void write_scanline(int16_t y, const uint8_t* red, const uint8_t* green, const uint8_t* blue) {
  std::FILE* const file = world.out_file;
  const auto width = static_cast<std::size_t>(world.width < 0 ? 0 : world.width);
  put_int16(file, y);
  if (width == 0) return;  // an empty picture has no pixel buffers to pass on
  if (scanline_copy != nullptr) scanline_copy->put_scanline(y, red, green, blue);
  std::fwrite(red, 1, width, file);
  std::fwrite(green, 1, width, file);
  std::fwrite(blue, 1, width, file);
}

void close_output() {
  std::FILE* const file = world.out_file;
  if (file == nullptr) return;
  world.out_file = nullptr;
  // A write that failed earlier (a full disk met while the buffer was
  // flushed during the trace) lost data just as a failing final flush does.
  const bool lost = std::ferror(file) != 0;
  if (std::fclose(file) != 0 || lost) fatal_error(7, 805);
}
