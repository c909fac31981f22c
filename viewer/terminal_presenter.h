#pragma once

#include <cstdio>
#include <string>

#include "viewer/screen_image.h"

// The picture as 24-bit colour half-block characters (upper pixel in the
// foreground, lower in the background), scaled to fit columns x rows cells
// and centred; each cell averages the pixels it covers.
std::string render_half_blocks(const rgb_image& image, int columns, int rows);

// Shows the screen in the terminal on the output stream, in the alternate
// screen from enter to leave.
class terminal_presenter {
 public:
  explicit terminal_presenter(std::FILE* out) : out_(out) {}
  ~terminal_presenter();
  terminal_presenter(const terminal_presenter&) = delete;
  terminal_presenter& operator=(const terminal_presenter&) = delete;

  void enter();
  void show(const rgb_image& image);
  void leave();
  bool shown() const { return shown_; }

 private:
  std::FILE* out_;
  bool shown_ = false;
  int columns_ = 0;
  int rows_ = 0;
  int image_width_ = 0;
  int image_height_ = 0;
};
