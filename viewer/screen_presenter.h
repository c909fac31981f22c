#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/terminal_presenter.h"
#include "viewer/text_screen.h"
#include "viewer/video_bios.h"
#include "viewer/window_presenter.h"

struct presenter_options {
  // --png: where to write the screen as it stood when graphics mode was left.
  std::optional<std::string> png_path;
  // Where to write it when neither a window nor the terminal shows it.
  std::optional<std::string> fallback_png_path;
  bool allow_window = true;
  // Show the graphics screen in the terminal when no window is open.
  bool allow_terminal = true;
};

// Shows the emulated screen: in a window when one can be opened (from the
// first key wait or graphics mode on, the text screen in text mode and the
// picture in graphics mode), else the graphics screen in the terminal when
// standard output is one, else the screen is saved as a PNG. Each way of
// falling back from a window that was asked for is told in one line on
// standard error.
class screen_presenter : public mode_observer {
 public:
  screen_presenter(vga_hardware& hardware, std::FILE* console, std::FILE* errors,
                   presenter_options options);

  void before_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) override;
  void after_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) override;

  // A message the viewer wrote on the console, for the text screen.
  void console_text(std::string_view text);
  // Before a key wait: the window opens if it is to, and shows the screen.
  void prepare_key_wait();
  // Shows the screen now.
  void refresh();
  // Called while drawing: shows the screen if it has not been shown for a
  // while, and breaks the run off on Ctrl-C or a close request in the
  // window.
  void tick();

  bool window_open() const { return window_ != nullptr; }
  window_event poll_window();

  // False when --png was given and the file could not be written.
  bool png_written_ok() const { return png_ok_; }

 private:
  void open_window_once(int width, int height);
  void leave_graphics();
  bool terminal_usable() const;
  std::optional<std::string> png_target() const;
  void note(const std::string& text);

  vga_hardware& hardware_;
  std::FILE* console_;
  std::FILE* errors_;
  presenter_options options_;
  std::unique_ptr<window_presenter> window_;
  terminal_presenter terminal_;
  text_screen text_;
  bool window_tried_ = false;
  // A window was asked for, did not open, and standard error said so.
  bool fallback_told_ = false;
  bool png_ok_ = true;
  std::chrono::steady_clock::time_point last_shown_{};
};

// Ends the run as an interrupt key does (Ctrl-C in a window, or closing it):
// the terminal is restored and the program ends by SIGINT.
[[noreturn]] void break_off_run();
