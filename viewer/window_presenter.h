#pragma once

#include <memory>

#include "viewer/screen_image.h"

enum class window_event { none, key, closed, interrupt };

// A window on the desktop showing the screen.
class window_presenter {
 public:
  virtual ~window_presenter() = default;
  virtual void show(const rgb_image& image) = 0;
  // Handles what the desktop sent since the last call and tells the first
  // key press, close request or interrupt key among it.
  virtual window_event poll() = 0;
};

// A window of the picture's size, or none when the program was built
// without window support or no display can be reached.
std::unique_ptr<window_presenter> open_window_presenter(int width, int height);
