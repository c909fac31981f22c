#pragma once

#include <memory>
#include <string>

#include "viewer/screen_image.h"

enum class window_event { none, key, closed, interrupt };

// A window on the desktop showing the screen, centred on the desktop at
// every size.
class window_presenter {
 public:
  virtual ~window_presenter() = default;
  virtual void show(const rgb_image& image) = 0;
  // Handles what the desktop sent since the last call and tells the first
  // key press (modifier keys alone are none), close request or interrupt
  // key (Ctrl-C) among it.
  virtual window_event poll() = 0;
};

// A window for images of the given size, or none. why tells what kept a
// window from opening; it stays empty when no display was named at all.
std::unique_ptr<window_presenter> open_window_presenter(int width, int height, std::string& why);
