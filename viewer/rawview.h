#pragma once

#include <cstdio>
#include <string>

#include "viewer/color_palette.h"
#include "viewer/command_line.h"
#include "viewer/graphics_kernel.h"
#include "viewer/key_input.h"
#include "viewer/vga256_driver.h"

// What the viewer runs on.
struct viewer_platform {
  graphics_kernel& kernel;
  vga256_driver& driver;
  key_input& keys;
  std::FILE* console;
  // Shows the screen; told of each screen row drawn and of every console
  // message. None: nothing is shown.
  screen_presenter* presenter = nullptr;
  // Notes beyond the console messages: advice, and the messages that are
  // otherwise only drawn on the graphics screen.
  std::FILE* errors = stderr;
  // Why the console first failed to take its text (an errno), 0 while it
  // has taken it all.
  int console_error = 0;
};

// Flushes the console, keeping the reason of its first failure.
void flush_console(viewer_platform& platform);

// The viewer's run from the command line to its report; returns the exit
// status (0 after a complete display or an answered --help or --version, 1
// on an error it detects). The graphics layer may end the run early with
// its own status.
int run_rawview(const command_line& arguments, viewer_platform& platform);
