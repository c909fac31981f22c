#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "viewer/terminal_presenter.h"
#include "viewer/video_bios.h"
#include "viewer/window_presenter.h"

struct presenter_options {
  // Where to write the screen as it stood when graphics mode was left.
  std::optional<std::string> png_path;
  bool allow_window = true;
  // Show the screen in the terminal when no window is open.
  bool allow_terminal = true;
};

// Shows the emulated screen while a graphics mode is set: in a window when
// one can be opened, else in the terminal when standard output is one.
class screen_presenter : public mode_observer {
 public:
  screen_presenter(vga_hardware& hardware, std::FILE* console, presenter_options options);

  void before_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) override;
  void after_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) override;

  // Shows the screen now.
  void refresh();
  // Shows the screen if it has not been shown for a while; cheap to call
  // often while drawing.
  void tick();

  bool window_open() const { return window_ != nullptr; }
  window_event poll_window();

  // False when a PNG was asked for and could not be written.
  bool png_written_ok() const { return png_ok_; }

 private:
  void leave_graphics();

  vga_hardware& hardware_;
  std::FILE* console_;
  presenter_options options_;
  std::unique_ptr<window_presenter> window_;
  terminal_presenter terminal_;
  bool window_tried_ = false;
  bool png_ok_ = true;
  std::chrono::steady_clock::time_point last_shown_{};
};
