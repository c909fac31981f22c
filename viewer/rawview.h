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
  // Called after each screen row while the picture is drawn.
  screen_presenter* presenter = nullptr;
};

// The viewer's run from the command line to its report; returns the exit
// status (0 after a complete display, 1 on an error it detects). The
// graphics layer may end the run early with its own status.
int run_rawview(const command_line& arguments, viewer_platform& platform);
