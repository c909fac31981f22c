#pragma once

#include <array>
#include <string_view>

#include "viewer/screen_image.h"

// The card's 80 x 25 text screen as the console messages fill it: a line
// feed starts the next line, lines wrap after 80 columns and the screen
// scrolls up at the bottom. A mode switch clears it.
class text_screen {
 public:
  static constexpr int columns = 80;
  static constexpr int rows = 25;
  // Size of the rendered screen.
  static constexpr int pixel_width = columns * 8;
  static constexpr int pixel_height = rows * 16;

  text_screen() { clear(); }

  void clear();
  void write(std::string_view text);
  char at(int column, int row) const { return cells_[row * columns + column]; }

  // The screen drawn with the 8 x 8 font in light grey on black, every
  // font row twice as tall as wide, as a text mode's cells show: 640 x 400.
  rgb_image render() const;

 private:
  void put(char character);
  void new_line();

  std::array<char, columns * rows> cells_{};
  int column_ = 0;
  int row_ = 0;
};
