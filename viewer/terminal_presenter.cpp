/*
 * Draws an RGB picture on a terminal with upper-half-block characters, scaled to fit and centred.
 * In each cell the foreground colour is the upper pixel and the background is the lower. Colours
 * go out as 24-bit escapes when COLORTERM announces them, else as the nearest 256-colour palette
 * entry. terminal_presenter enters the alternate screen, installing the signal handlers that
 * restore it. It redraws the whole picture on each show, clearing first when the terminal or
 * picture size changed, and leaves the alternate screen on leave or destruction.
 */
#include "viewer/terminal_presenter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "viewer/terminal_control.h"

namespace {

using colour = std::array<int, 3>;

// Average colour of the pixels in [x0, x1) x [y0, y1), at least one pixel.
colour average(const rgb_image& image, int x0, int x1, int y0, int y1) {
  // Downscaled cells can map to an empty span, so it is widened. The loops still stop at the image
  // edge.
  x1 = std::max(x1, x0 + 1);
  y1 = std::max(y1, y0 + 1);
  std::array<long, 3> sum{};
  long count = 0;
  for (int y = y0; y < y1 && y < image.height; ++y) {
    for (int x = x0; x < x1 && x < image.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
      for (int c = 0; c < 3; ++c) sum[c] += image.rgb[at + c];
      ++count;
    }
  }
  // Only a span starting past the image's edge counts nothing; it comes out black.
  if (count == 0) return {0, 0, 0};
  return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
          static_cast<int>(sum[2] / count)};
}

void append_colour(std::string& out, const char* layer, const colour& c, terminal_colours colours) {
  out += "\x1b[";
  out += layer;
  if (colours == terminal_colours::palette256) {
    // Layer 38 is the foreground and 48 the background. For example, palette entry 196 as
    // foreground is ESC[38;5;196m.
    out += ";5;" + std::to_string(nearest_palette256(c[0], c[1], c[2])) + "m";
  } else {
    out += ";2;" + std::to_string(c[0]) + ";" + std::to_string(c[1]) + ";" + std::to_string(c[2]) +
           "m";
  }
}

// Levels of the 256-colour cube's six steps per component.
constexpr std::array<int, 6> cube_levels = {0, 95, 135, 175, 215, 255};
constexpr int cube_start = 16;
constexpr int grey_start = 232;
constexpr int grey_steps = 24;

int nearest_cube_step(int value) {
  int best = 0;
  for (int step = 1; step < 6; ++step) {
    if (std::abs(cube_levels[step] - value) < std::abs(cube_levels[best] - value)) best = step;
  }
  return best;
}

int grey_level(int step) { return 8 + 10 * step; }

int distance(const colour& a, const colour& b) {
  int sum = 0;
  for (int c = 0; c < 3; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

}  // namespace

terminal_colours terminal_colours_from_environment() {
  const char* announced = std::getenv("COLORTERM");
  if (announced == nullptr) return terminal_colours::palette256;
  const std::string value = announced;
  return value == "truecolor" || value == "24bit" ? terminal_colours::direct
                                                  : terminal_colours::palette256;
}

int nearest_palette256(int red, int green, int blue) {
  const colour wanted{red, green, blue};
  const int r = nearest_cube_step(red), g = nearest_cube_step(green), b = nearest_cube_step(blue);
  const colour cube{cube_levels[r], cube_levels[g], cube_levels[b]};
  // Greys run 8, 18 … 238, and this rounds the average to the nearest one. For example,
  // (128,128,128) gives step (128-8+5)/10 = 12, grey 128, distance 0. The nearest cube level is
  // 135, at distance 147, so the grey entry 244 is chosen.
  const int grey_step = std::clamp(((red + green + blue) / 3 - 8 + 5) / 10, 0, grey_steps - 1);
  const int grey = grey_level(grey_step);
  if (distance(wanted, {grey, grey, grey}) < distance(wanted, cube)) return grey_start + grey_step;
  // For example, pure red (255,0,0) gives r=5, g=b=0, so 16 + 180 = 196.
  return cube_start + 36 * r + 6 * g + b;
}

std::string render_half_blocks(const rgb_image& image, int columns, int rows,
                               terminal_colours colours) {
  std::string out;
  if (image.width <= 0 || image.height <= 0 || columns <= 0 || rows <= 0) return out;
  // One cell is one pixel wide and two high, so pixels stay square.
  const double scale = std::max(static_cast<double>(image.width) / columns,
                                static_cast<double>(image.height) / (2.0 * rows));
  const int out_width = std::clamp(static_cast<int>(image.width / scale), 1, columns);
  const int out_height = std::clamp(static_cast<int>(image.height / scale), 1, 2 * rows);
  const int cell_rows = (out_height + 1) / 2;
  const int top = (rows - cell_rows) / 2;
  const int left = (columns - out_width) / 2;
  // Output pixel i covers source pixels from floor(i*scale) up to floor((i+1)*scale).
  auto source = [scale](int i) { return static_cast<int>(std::floor(i * scale)); };
  for (int row = 0; row < cell_rows; ++row) {
    out += "\x1b[" + std::to_string(top + row + 1) + ";" + std::to_string(left + 1) + "H";
    colour last_upper{-1, -1, -1};
    colour last_lower{-1, -1, -1};
    for (int column = 0; column < out_width; ++column) {
      const int x0 = source(column), x1 = source(column + 1);
      const int upper_row = 2 * row, lower_row = 2 * row + 1;
      const colour upper = average(image, x0, x1, source(upper_row), source(upper_row + 1));
      // With an odd out_height, the last cell row's lower half is black.
      const colour lower = lower_row < out_height
                               ? average(image, x0, x1, source(lower_row), source(lower_row + 1))
                               : colour{0, 0, 0};
      // A colour is sent only when it changes along the row, which keeps frames short. The
      // trackers restart each row because the reset at the row's end clears the colours.
      if (upper != last_upper) append_colour(out, "38", upper, colours);
      if (lower != last_lower) append_colour(out, "48", lower, colours);
      last_upper = upper;
      last_lower = lower;
      out += "\xE2\x96\x80";  // upper half block
    }
    out += "\x1b[0m";
  }
  return out;
}

terminal_presenter::~terminal_presenter() {
  if (shown_) leave();
}

void terminal_presenter::enter() {
  if (shown_) return;
  install_terminal_handlers();
  std::fputs(enter_alternate_screen, out_);
  std::fflush(out_);
  note_alternate_screen(fileno(out_), true);
  shown_ = true;
  // Zero sizes force the first show to clear the screen.
  columns_ = rows_ = 0;
}

void terminal_presenter::show(const rgb_image& image) {
  if (!shown_) return;
  winsize size{};
  // 80 by 24 is used when the size cannot be read, as on output that is not a terminal.
  int columns = 80, rows = 24;
  if (ioctl(fileno(out_), TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns = size.ws_col;
    rows = size.ws_row;
  }
  std::string frame;
  // A new size of terminal or picture moves the picture's place: start from
  // an empty screen.
  if (columns != columns_ || rows != rows_ || image.width != image_width_ ||
      image.height != image_height_) {
    frame = "\x1b[0m\x1b[2J";
  }
  columns_ = columns;
  rows_ = rows;
  image_width_ = image.width;
  image_height_ = image.height;
  frame += render_half_blocks(image, columns, rows, colours_);
  std::fwrite(frame.data(), 1, frame.size(), out_);
  std::fflush(out_);
}

void terminal_presenter::leave() {
  if (!shown_) return;
  std::fputs(leave_alternate_screen, out_);
  std::fflush(out_);
  // Tells the handlers there is no alternate screen left to leave.
  note_alternate_screen(-1, false);
  shown_ = false;
}
