/*
 * Keeps an 8-bit RGB copy of the picture and saves it as a PNG. put_scanline scales each 0..63
 * intensity into its row of rgb_. save writes the rows with libpng into a mkstemp file beside the
 * path, then flushes and closes it, gives it umask-based permissions and renames it onto the path.
 * Each failure leaves a text in reason and unlinks the temporary file. libpng errors long-jump out
 * of on_png_error into the setjmp in write_png_stream.
 */
#include "render/png_picture.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

// libpng reports errors by long jump; the handler keeps the text.
void on_png_error(png_structp png, png_const_charp message) {
  // The error pointer is the reason string given to png_create_write_struct, so libpng's message
  // is kept before the jump.
  auto* reason = static_cast<std::string*>(png_get_error_ptr(png));
  *reason = message;
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

bool write_png_stream(std::FILE* file, int width, int height, const std::vector<uint8_t>& rgb,
                      std::string& reason) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, on_png_error, on_png_warning);
  if (png == nullptr) {
    reason = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp returns nonzero when on_png_error jumps back here; a reason still empty then means the
  // info struct could not be made.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    if (reason.empty()) reason = "out of memory";
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Three bytes per pixel, so row y starts at y*width*3; with width 320, row 2 starts at byte
  // 1920.
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgb.data() + static_cast<std::size_t>(y) * row_bytes);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

uint8_t intensity_to_8bit(uint8_t value) {
  const unsigned v = value > 63 ? 63u : value;
  // Rounds v*255/63 to the nearest value: 32 gives (8160+31)/63 = 130, and 63 gives 255.
  return static_cast<uint8_t>((v * 255 + 31) / 63);
}

png_picture::png_picture(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      rgb_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0) {}

void png_picture::put_scanline(int y, const uint8_t* red, const uint8_t* green,
                               const uint8_t* blue) {
  // Rows outside the picture are ignored; the three buffers must each hold width_ bytes.
  if (y < 0 || y >= height_) return;
  uint8_t* out = rgb_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 3;
  for (int x = 0; x < width_; ++x) {
    *out++ = intensity_to_8bit(red[x]);
    *out++ = intensity_to_8bit(green[x]);
    *out++ = intensity_to_8bit(blue[x]);
  }
}

bool png_picture::save(const std::string& path, std::string& reason) const {
  if (width_ == 0 || height_ == 0) {
    reason = "the picture has no pixels";
    return false;
  }
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    reason = std::strerror(errno);
    close(fd);
    unlink(temporary.c_str());
    return false;
  }
  bool written = write_png_stream(file, width_, height_, rgb_, reason);
  if (std::fflush(file) != 0 || std::ferror(file) != 0) {
    // The reason is replaced only when libpng succeeded, so the first cause of the failure is the
    // one reported.
    if (written) reason = std::strerror(errno);
    written = false;
  }
  if (std::fclose(file) != 0 && written) {
    reason = std::strerror(errno);
    written = false;
  }
  // mkstemp makes the file private; a picture is as readable as any new file.
  const mode_t mask = umask(0);
  umask(mask);
  if (written && chmod(temporary.c_str(), 0666 & ~mask) != 0) {
    reason = std::strerror(errno);
    written = false;
  }
  // The path is replaced only after the file is complete, closed and has its permissions.
  if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
    reason = std::strerror(errno);
    written = false;
  }
  if (!written) unlink(temporary.c_str());
  return written;
}
