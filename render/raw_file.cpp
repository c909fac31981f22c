#include "render/raw_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/fatal_error.h"
#include "core/world.h"
#include "render/output_file.h"
#include "render/png_picture.h"

namespace {

output_file raw_file;

void put_int16(int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  const unsigned char bytes[2] = {static_cast<unsigned char>(bits & 0xFF),
                                  static_cast<unsigned char>(bits >> 8)};
  output_write(raw_file, bytes, 2);
}

// The report on standard output names no file and no cause; this line does.
void explain(const char* what, int reason) {
  std::fprintf(stderr, "vexa: %s %s: %s\n", what, world.file_name, std::strerror(reason));
}

png_picture* scanline_copy = nullptr;

}  // namespace

void copy_scanlines_to(png_picture* picture) { scanline_copy = picture; }

void open_output() {
  if (world.file_name == nullptr) {
    std::fputs("vexa: no raw image file: the scene gives no FILE_NAME\n", stderr);
    fatal_error(7, 804);
  }
  if (!output_open(raw_file, world.file_name)) {
    explain("cannot create", errno);
    fatal_error(7, 804);
  }
  world.out_file = raw_file.stream;
  put_int16(world.width);
  put_int16(world.height);
}

void write_scanline(int16_t y, const uint8_t* red, const uint8_t* green, const uint8_t* blue) {
  const auto width = static_cast<std::size_t>(world.width < 0 ? 0 : world.width);
  put_int16(y);
  if (width == 0) return;  // an empty picture has no pixel buffers to pass on
  if (scanline_copy != nullptr) scanline_copy->put_scanline(y, red, green, blue);
  output_write(raw_file, red, width);
  output_write(raw_file, green, width);
  output_write(raw_file, blue, width);
}

void close_output() {
  if (world.out_file == nullptr) return;
  world.out_file = nullptr;
  // A write that failed earlier (a full disk met while the buffer was
  // flushed during the trace) lost data just as a failing final flush does.
  if (!output_commit(raw_file)) {
    explain("cannot write", errno);
    fatal_error(7, 805);
  }
}

void keep_output_after_failure() {
  if (world.out_file == nullptr) return;
  world.out_file = nullptr;
  if (!output_commit(raw_file)) explain("cannot write", errno);
}

void discard_output() {
  world.out_file = nullptr;
  output_discard(raw_file);
}
