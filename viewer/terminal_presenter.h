#pragma once

#include <cstdio>
#include <string>

#include "viewer/screen_image.h"

// How the terminal takes colours: 24-bit values, or the 256-colour palette
// (the 6 x 6 x 6 cube and the grey ramp) that terminals without 24-bit
// colour know.
enum class terminal_colours { direct, palette256 };

// 24-bit colour when COLORTERM announces it ("truecolor" or "24bit").
terminal_colours terminal_colours_from_environment();

// The 256-colour palette index nearest to an 8-bit colour.
int nearest_palette256(int red, int green, int blue);

// The picture as half-block characters (upper pixel in the foreground,
// lower in the background), scaled to fit columns x rows cells and
// centred; each cell averages the pixels it covers.
std::string render_half_blocks(const rgb_image& image, int columns, int rows,
                               terminal_colours colours = terminal_colours::direct);

// Shows the screen in the terminal on the output stream, in the alternate
// screen from enter to leave.
class terminal_presenter {
 public:
  explicit terminal_presenter(std::FILE* out)
      : out_(out), colours_(terminal_colours_from_environment()) {}
  ~terminal_presenter();
  terminal_presenter(const terminal_presenter&) = delete;
  terminal_presenter& operator=(const terminal_presenter&) = delete;

  void enter();
  void show(const rgb_image& image);
  void leave();
  bool shown() const { return shown_; }

 private:
  std::FILE* out_;
  terminal_colours colours_;
  bool shown_ = false;
  int columns_ = 0;
  int rows_ = 0;
  int image_width_ = 0;
  int image_height_ = 0;
};
