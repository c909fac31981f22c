#pragma once

#include <optional>
#include <string>
#include <vector>

struct command_line {
  std::string program;
  // Every argument that is not an option.
  std::vector<std::string> files;
  std::optional<std::string> png_path;
  // An option without its value, or one the viewer does not know.
  bool faulty = false;
};

// Options: --png OUT.png (or --png=OUT.png); "--" ends the options.
command_line parse_command_line(int argc, const char* const* argv);
