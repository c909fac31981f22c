/*
 * Keeps the terminal state that a signal handler needs in globals: the raw-mode descriptor with
 * its saved settings, and the descriptor showing the alternate screen. The fatal-signal handler
 * puts both back, then re-raises with the default action, so the signal still ends the process.
 */
#include "viewer/terminal_control.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t alternate_screen_fd = -1;
volatile std::sig_atomic_t raw_fd = -1;
volatile std::sig_atomic_t resize_requested = 0;
termios saved_settings{};
bool handlers_installed = false;

void restore_terminal() {
  if (raw_fd >= 0) tcsetattr(raw_fd, TCSANOW, &saved_settings);
  if (alternate_screen_fd >= 0) {
    // Uses write rather than stdio because this runs inside a signal handler. The sizeof - 1
    // leaves out the terminating NUL.
    const ssize_t ignored =
        write(alternate_screen_fd, leave_alternate_screen, sizeof leave_alternate_screen - 1);
    (void)ignored;
  }
}

extern "C" void on_fatal_signal(int signal_number) {
  restore_terminal();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

extern "C" void on_resize(int) { resize_requested = 1; }

void handle(int signal_number, void (*handler)(int)) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void install_terminal_handlers() {
  if (handlers_installed) return;
  handlers_installed = true;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    handle(signal_number, on_fatal_signal);
  handle(SIGWINCH, on_resize);
}

void note_alternate_screen(int fd, bool shown) { alternate_screen_fd = shown ? fd : -1; }

bool take_resize_request() {
  if (resize_requested == 0) return false;
  resize_requested = 0;
  return true;
}

raw_mode_guard::raw_mode_guard(int fd) {
  if (fd < 0 || !isatty(fd)) return;
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) return;
  saved_settings = settings;
  // Clearing ICANON and ECHO gives unechoed keys one at a time. ISIG stays set, so Ctrl-C still
  // raises SIGINT.
  settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &settings) != 0) return;
  fd_ = fd;
  // Set only after the change succeeded, so the handler restores only a terminal that was changed.
  raw_fd = fd;
}

raw_mode_guard::~raw_mode_guard() {
  if (fd_ < 0) return;
  raw_fd = -1;
  tcsetattr(fd_, TCSANOW, &saved_settings);
}
