#pragma once

// The terminal's modes while the viewer runs: key reading without line
// editing or echo, the alternate screen while graphics are shown, and the
// signal handlers that put both back if the run is broken off.

// Sequences that enter and leave the alternate screen with the cursor
// hidden.
inline constexpr char enter_alternate_screen[] = "\x1b[?1049h\x1b[?25l\x1b[2J";
inline constexpr char leave_alternate_screen[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// Installs the handlers once: on an interrupt, hang-up or termination the
// terminal is restored and the signal then takes its usual course. A window
// resize is noted for take_resize_request.
void install_terminal_handlers();

// Records whether the alternate screen is shown on the descriptor fd.
void note_alternate_screen(int fd, bool shown);

// True once after each resize of the terminal.
bool take_resize_request();

// Character-at-a-time input without echo on a terminal descriptor while the
// guard lives; interrupt keys keep working. Does nothing on a descriptor
// that is not a terminal.
class raw_mode_guard {
 public:
  explicit raw_mode_guard(int fd);
  ~raw_mode_guard();
  raw_mode_guard(const raw_mode_guard&) = delete;
  raw_mode_guard& operator=(const raw_mode_guard&) = delete;

 private:
  int fd_ = -1;
};
