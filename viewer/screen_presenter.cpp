/*
 * Routes the emulated screen to whatever output can show it, driven by the hardware's mode-change
 * callbacks and by the viewer's calls while it prints, waits and draws. Entering a graphics mode,
 * or the first key wait in text mode, tries once to open a window. Without a window, a usable
 * terminal takes the graphics picture. Leaving graphics mode restores the terminal and saves the
 * last picture when a PNG target applies. Console text is kept in a text screen so that a window
 * can show it in text mode.
 */
#include "viewer/screen_presenter.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "viewer/png_writer.h"
#include "viewer/terminal_control.h"

namespace {
// tick refreshes at most once per interval, so a picture drawn row by row is not captured after
// every row.
constexpr auto refresh_interval = std::chrono::milliseconds(100);

bool is_graphics(std::uint8_t mode) { return graphics_mode_geometry(mode).width != 0; }
}  // namespace

void break_off_run() {
  std::fflush(stdout);
  // The terminal handlers put the terminal back and end the program by the
  // signal, whatever disposition SIGINT was inherited with.
  install_terminal_handlers();
  // If the raise returns, the process still ends with the shell's interrupt status, 128 + SIGINT.
  std::raise(SIGINT);
  std::_Exit(128 + SIGINT);
}

screen_presenter::screen_presenter(vga_hardware& hardware, std::FILE* console, std::FILE* errors,
                                   presenter_options options)
    : hardware_(hardware),
      console_(console),
      errors_(errors),
      options_(std::move(options)),
      terminal_(console) {}

bool screen_presenter::terminal_usable() const {
  return options_.allow_terminal && isatty(fileno(console_)) != 0;
}

// --png always wins; the fallback path applies only when no window is open and the terminal cannot
// show the screen.
std::optional<std::string> screen_presenter::png_target() const {
  if (options_.png_path) return options_.png_path;
  if (window_ == nullptr && !terminal_usable()) return options_.fallback_png_path;
  return std::nullopt;
}

void screen_presenter::note(const std::string& text) {
  std::fflush(console_);
  std::fputs(text.c_str(), errors_);
  std::fflush(errors_);
}

// window_tried_ limits a run to one attempt. A failure that gives no reason is not told.
void screen_presenter::open_window_once(int width, int height) {
  if (window_tried_ || !options_.allow_window) return;
  window_tried_ = true;
  std::string why;
  window_ = open_window_presenter(width, height, why);
  if (window_ != nullptr || why.empty()) return;
  std::string instead;
  if (terminal_usable()) {
    instead = "; the screen is shown in the terminal";
  } else if (const std::optional<std::string> png = png_target()) {
    instead = "; the screen will be saved as " + *png;
  }
  note("rawview: no window (" + why + ")" + instead + "\n");
  // Keeps leave_graphics from telling the PNG fallback a second time.
  fallback_told_ = true;
}

void screen_presenter::console_text(std::string_view text) {
  text_.write(text);
  if (window_ != nullptr && !is_graphics(hardware_.video_mode)) refresh();
}

void screen_presenter::prepare_key_wait() {
  if (!is_graphics(hardware_.video_mode)) {
    open_window_once(text_screen::pixel_width, text_screen::pixel_height);
  }
  refresh();
}

void screen_presenter::before_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) {
  // Called before the switch, so the capture in leave_graphics still reads the graphics memory and
  // colour registers.
  if (is_graphics(old_mode) && !is_graphics(new_mode)) leave_graphics();
}

void screen_presenter::after_mode_set(std::uint8_t, std::uint8_t new_mode) {
  if (!is_graphics(new_mode)) {
    // The BIOS's mode switch clears the text screen too.
    text_.clear();
    refresh();
    return;
  }
  const mode_geometry geometry = graphics_mode_geometry(new_mode);
  open_window_once(geometry.width, geometry.height);
  if (window_ == nullptr && terminal_usable()) terminal_.enter();
  refresh();
}

void screen_presenter::leave_graphics() {
  terminal_.leave();
  const std::optional<std::string> png = png_target();
  if (!png) return;
  const bool written = write_png(*png, capture_screen(hardware_));
  // With --png a failed write is left to the caller through png_written_ok; for the fallback path
  // it is told here.
  if (options_.png_path) {
    png_ok_ = written;
  } else if (!written) {
    note("rawview: the screen could not be saved as " + *png + "\n");
  } else if (!fallback_told_) {
    note("rawview: no window or terminal to show the screen; saved it as " + *png + "\n");
  }
}

void screen_presenter::refresh() {
  last_shown_ = std::chrono::steady_clock::now();
  if (!is_graphics(hardware_.video_mode)) {
    if (window_ != nullptr) window_->show(text_.render());
    return;
  }
  // No output to show the picture on: the capture is skipped.
  if (window_ == nullptr && !terminal_.shown()) return;
  const rgb_image screen = capture_screen(hardware_);
  if (window_ != nullptr) window_->show(screen);
  if (terminal_.shown()) terminal_.show(screen);
}

void screen_presenter::tick() {
  // break_off_run never returns, so closing or interrupting ends the run here. A key pressed while
  // drawing is dropped.
  switch (poll_window()) {
    case window_event::interrupt:
    case window_event::closed:
      break_off_run();
    case window_event::key:  // not waited for: dropped
    case window_event::none:
      break;
  }
  if (window_ == nullptr && !terminal_.shown()) return;
  if (std::chrono::steady_clock::now() - last_shown_ >= refresh_interval) refresh();
}

window_event screen_presenter::poll_window() {
  return window_ != nullptr ? window_->poll() : window_event::none;
}
