#include "viewer/key_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "viewer/terminal_control.h"

namespace {

constexpr int standard_input = 0;
constexpr int poll_interval_ms = 50;
constexpr unsigned char escape = 0x1B;

// An escape key's sequence (cursor and function keys) counts as one key.
void drain_pending(int fd) {
  pollfd pending{fd, POLLIN, 0};
  unsigned char byte = 0;
  while (poll(&pending, 1, 10) > 0 && (pending.revents & POLLIN) != 0) {
    if (read(fd, &byte, 1) != 1) break;
  }
}

}  // namespace

void console_keys::wait_for_key() {
  presenter_.refresh();
  const bool terminal = isatty(standard_input) != 0;
  if (terminal) install_terminal_handlers();
  raw_mode_guard raw(standard_input);
  for (;;) {
    switch (presenter_.poll_window()) {
      case window_event::key:
      case window_event::closed:
        return;
      case window_event::interrupt:
        std::raise(SIGINT);
        return;
      case window_event::none:
        break;
    }
    if (take_resize_request()) presenter_.refresh();
    pollfd input{standard_input, POLLIN, 0};
    const int ready = poll(&input, 1, poll_interval_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (ready == 0) continue;
    if ((input.revents & POLLNVAL) != 0) return;
    unsigned char byte = 0;
    const ssize_t got = read(standard_input, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    // A byte, the end of the input or an unreadable input all end the wait.
    if (got == 1 && terminal && byte == escape) drain_pending(standard_input);
    return;
  }
}
