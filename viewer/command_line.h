#pragma once

#include <optional>
#include <string>
#include <vector>

#include "viewer/color_palette.h"

enum class command_action {
  run,      // show the file
  help,     // --help: the options on standard output
  version,  // --version
  usage,    // a command line that cannot be run
};

struct command_line {
  std::string program;
  command_action action = command_action::run;
  // Every argument that is not an option.
  std::vector<std::string> files;
  std::optional<std::string> png_path;
  bool no_wait = false;
  int tolerance = color_palette::TOLERANCE;
  bool quantize = false;
  bool dither = false;
  // What is wrong with the options, one line each, for standard error.
  std::vector<std::string> complaints;
};

// The usage line that lists every option, without the program's name.
extern const char* const option_synopsis;
// The text of --help, for the program named so.
std::string help_text(const std::string& program);
extern const char* const version_text;

// Options (getopt_long; "--" ends them):
//   --png OUT.png, --no-wait, --tolerance N (0 to 63), --quantize, --dither
//   (implies --quantize), -h/--help, -V/--version.
// A run needs exactly one file; anything else, or a faulty option, gives
// the action usage.
command_line parse_command_line(int argc, const char* const* argv);
