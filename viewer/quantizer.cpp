/*
 * Reduces a picture to 255 colours with libimagequant when built with it; otherwise it reports the
 * quantizer as missing. The pixels' 6-bit components are widened to opaque 8-bit RGBA for the
 * library. The library's palette is then narrowed back to 6 bits into entries 1 to 255, and each
 * pixel's index moves up by one so entry 0 stays black.
 */
#include "viewer/quantizer.h"

#if RAWVIEW_HAVE_IMAGEQUANT
#include <libimagequant.h>

#include <algorithm>
#include <memory>
#endif

namespace {
constexpr int palette_colours = 255;

// The upper two of the six bits are repeated in the low bits, so 0 gives 0 and 63 gives 255. For
// example 42 gives 168 | 2 = 170.
[[maybe_unused]] std::uint8_t to_8bit(std::uint8_t value) {
  const auto v = static_cast<std::uint8_t>(value & 0x3F);
  return static_cast<std::uint8_t>(v << 2 | v >> 4);
}

// Rounds to the nearest of 64 levels: 170 gives (10710 + 127) / 255 = 42, and 255 gives 63.
[[maybe_unused]] std::uint8_t to_6bit(std::uint8_t value) {
  return static_cast<std::uint8_t>((value * 63 + 127) / 255);
}
}  // namespace

#if RAWVIEW_HAVE_IMAGEQUANT

namespace {
struct liq_deleter {
  void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
  void operator()(liq_image* image) const { liq_image_destroy(image); }
  void operator()(liq_result* result) const { liq_result_destroy(result); }
};
template <typename T>
using liq_handle = std::unique_ptr<T, liq_deleter>;
}  // namespace

bool quantizer_available() { return true; }

std::optional<quantized_picture> quantize_picture(std::span<const std::uint8_t> pixels, int width,
                                                  int height, bool dither) {
  quantized_picture picture;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // An empty or too short picture yields just black with no indices, not a failure.
  if (width <= 0 || height <= 0 || pixels.size() < count * 3) return picture;
  std::vector<std::uint8_t> rgba(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = to_8bit(pixels[i * 3 + c]);
    rgba[i * 4 + 3] = 255;
  }
  liq_handle<liq_attr> attr(liq_attr_create());
  if (!attr || liq_set_max_colors(attr.get(), palette_colours) != LIQ_OK) return std::nullopt;
  liq_handle<liq_image> image(liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
  if (!image) return std::nullopt;
  liq_result* raw_result = nullptr;
  if (liq_image_quantize(image.get(), attr.get(), &raw_result) != LIQ_OK) return std::nullopt;
  liq_handle<liq_result> result(raw_result);
  // The dithering level is set on the result before remapping, which uses it.
  liq_set_dithering_level(result.get(), dither ? 1.0f : 0.0f);
  picture.indices.resize(count);
  if (liq_write_remapped_image(result.get(), image.get(), picture.indices.data(), count) !=
      LIQ_OK) {
    return std::nullopt;
  }
  const liq_palette* palette = liq_get_palette(result.get());
  const int used = static_cast<int>(palette->count);
  for (int i = 0; i < used && i < palette_colours; ++i) {
    const liq_color& colour = palette->entries[i];
    picture.table[(i + 1) * 3] = to_6bit(colour.r);
    picture.table[(i + 1) * 3 + 1] = to_6bit(colour.g);
    picture.table[(i + 1) * 3 + 2] = to_6bit(colour.b);
  }
  picture.entries = 1 + std::min(used, palette_colours);
  // Black keeps entry 0; the quantizer's entries follow it.
  for (std::uint8_t& index : picture.indices) ++index;
  return picture;
}

#else

bool quantizer_available() { return false; }

std::optional<quantized_picture> quantize_picture(std::span<const std::uint8_t>, int, int, bool) {
  return std::nullopt;
}

#endif
