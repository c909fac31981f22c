/*
 * Holds an 80 x 25 character grid and a cursor; write moves characters through put and new_line,
 * which wrap and scroll, and render draws the grid as pixels.
 */
#include "viewer/text_screen.h"

#include <algorithm>

#include "viewer/font8x8.h"

namespace {
// Cells are 640 / 80 = 8 by 400 / 25 = 16 pixels, so render draws each font row twice.
constexpr int cell_width = text_screen::pixel_width / text_screen::columns;
constexpr int cell_height = text_screen::pixel_height / text_screen::rows;
constexpr int tab_width = 8;
constexpr std::uint8_t foreground = 170;  // the text mode's light grey
}  // namespace

void text_screen::clear() {
  cells_.fill(' ');
  column_ = 0;
  row_ = 0;
}

void text_screen::new_line() {
  column_ = 0;
  if (++row_ < rows) return;
  std::copy(cells_.begin() + columns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - columns, cells_.end(), ' ');
  row_ = rows - 1;
}

void text_screen::put(char character) {
  // Wrapping waits for the next character, so 80 characters followed by a line feed give one line
  // break, not two.
  if (column_ == columns) new_line();
  cells_[row_ * columns + column_] = character;
  ++column_;
}

void text_screen::write(std::string_view text) {
  for (const char character : text) {
    switch (character) {
      case '\n':
        new_line();
        break;
      case '\r':
        column_ = 0;
        break;
      // A tab puts at least one blank and pads to a multiple of 8: from column 3, five blanks
      // reach column 8.
      case '\t':
        do put(' ');
        while (column_ % tab_width != 0 && column_ < columns);
        break;
      default:
        put(character);
        break;
    }
  }
}

rgb_image text_screen::render() const {
  rgb_image image;
  image.width = pixel_width;
  image.height = pixel_height;
  image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto code = static_cast<unsigned char>(at(column, row));
      if (code < first_glyph_code || code >= first_glyph_code + font_glyph_count) continue;
      const auto& glyph = font8x8[code - first_glyph_code];
      for (int y = 0; y < cell_height; ++y) {
        for (int x = 0; x < cell_width; ++x) {
          // Font row y / 2 and bit 0x80 >> x give the pixel counted from the left, so pixel row 5
          // reads font row 2.
          if ((glyph[y / 2] & (0x80 >> x)) == 0) continue;
          const std::size_t at = (static_cast<std::size_t>(row * cell_height + y) * image.width +
                                  column * cell_width + x) *
                                 3;
          std::fill_n(image.rgb.begin() + static_cast<std::ptrdiff_t>(at), 3, foreground);
        }
      }
    }
  }
  return image;
}
