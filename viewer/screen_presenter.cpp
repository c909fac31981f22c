#include "viewer/screen_presenter.h"

#include <unistd.h>

#include "viewer/png_writer.h"

namespace {
constexpr auto refresh_interval = std::chrono::milliseconds(100);

bool is_graphics(std::uint8_t mode) { return graphics_mode_geometry(mode).width != 0; }
}  // namespace

screen_presenter::screen_presenter(vga_hardware& hardware, std::FILE* console,
                                   presenter_options options)
    : hardware_(hardware), console_(console), options_(std::move(options)), terminal_(console) {}

void screen_presenter::before_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) {
  if (is_graphics(old_mode) && !is_graphics(new_mode)) leave_graphics();
}

void screen_presenter::after_mode_set(std::uint8_t, std::uint8_t new_mode) {
  if (!is_graphics(new_mode)) return;
  if (options_.allow_window && !window_tried_) {
    window_tried_ = true;
    const mode_geometry geometry = graphics_mode_geometry(new_mode);
    window_ = open_window_presenter(geometry.width, geometry.height);
  }
  if (window_ == nullptr && options_.allow_terminal && isatty(fileno(console_))) {
    terminal_.enter();
  }
  refresh();
}

void screen_presenter::leave_graphics() {
  if (options_.png_path) {
    png_ok_ = write_png(*options_.png_path, capture_screen(hardware_));
  }
  window_.reset();
  window_tried_ = false;
  terminal_.leave();
}

void screen_presenter::refresh() {
  last_shown_ = std::chrono::steady_clock::now();
  if (window_ == nullptr && !terminal_.shown()) return;
  const rgb_image image = capture_screen(hardware_);
  if (window_ != nullptr) window_->show(image);
  if (terminal_.shown()) terminal_.show(image);
}

void screen_presenter::tick() {
  if (window_ == nullptr && !terminal_.shown()) return;
  if (std::chrono::steady_clock::now() - last_shown_ >= refresh_interval) refresh();
}

window_event screen_presenter::poll_window() {
  return window_ != nullptr ? window_->poll() : window_event::none;
}
