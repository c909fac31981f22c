/*
 * Waits for one key by polling the presenter's window and then standard input in turns, up to 50
 * ms each, with the input in raw mode for the whole wait. A resize request refreshes the presenter
 * between polls. Once standard input has ended only the window is polled, and with no window open
 * the wait returns at once.
 */
#include "viewer/key_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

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

enum class input_result { key, nothing_yet, ended };

// One poll of standard input.
input_result poll_input(bool terminal) {
  pollfd input{standard_input, POLLIN, 0};
  const int ready = poll(&input, 1, poll_interval_ms);
  // An interrupted poll or read counts as no key yet, and the loop tries again; any other failure
  // ends the input.
  if (ready < 0) return errno == EINTR ? input_result::nothing_yet : input_result::ended;
  if (ready == 0) return input_result::nothing_yet;
  if ((input.revents & POLLNVAL) != 0) return input_result::ended;
  unsigned char byte = 0;
  const ssize_t got = read(standard_input, &byte, 1);
  if (got < 0 && errno == EINTR) return input_result::nothing_yet;
  if (got != 1) return input_result::ended;
  // Only a terminal drains; from a pipe a lone escape byte is simply one key.
  if (terminal && byte == escape) drain_pending(standard_input);
  return input_result::key;
}

}  // namespace

void console_keys::wait_for_key() {
  // The presenter is prepared even with no_wait, before the early return.
  presenter_.prepare_key_wait();
  if (no_wait_) return;
  const bool terminal = isatty(standard_input) != 0;
  if (terminal) install_terminal_handlers();
  raw_mode_guard raw(standard_input);
  for (;;) {
    switch (presenter_.poll_window()) {
      case window_event::key:
        return;
      case window_event::closed:
      case window_event::interrupt:
        break_off_run();
      case window_event::none:
        break;
    }
    if (take_resize_request()) presenter_.refresh();
    if (input_ended_) {
      if (!presenter_.window_open()) return;
      // Polling no descriptors sleeps 50 ms, so the window keeps being polled without a busy loop.
      poll(nullptr, 0, poll_interval_ms);
      continue;
    }
    switch (poll_input(terminal)) {
      case input_result::key:
        return;
      case input_result::ended:
        input_ended_ = true;
        break;
      case input_result::nothing_yet:
        break;
    }
  }
}
