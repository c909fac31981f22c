#include "viewer/command_line.h"

#include <string_view>

command_line parse_command_line(int argc, const char* const* argv) {
  command_line result;
  result.program = argc > 0 && argv[0] != nullptr ? argv[0] : "rawview";
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (options_ended || argument.size() < 2 || argument.substr(0, 2) != "--") {
      result.files.emplace_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--png") {
      if (i + 1 < argc) {
        result.png_path = argv[++i];
      } else {
        result.faulty = true;
      }
    } else if (argument.substr(0, 6) == "--png=") {
      result.png_path = std::string(argument.substr(6));
    } else {
      result.faulty = true;
    }
  }
  if (result.png_path && result.png_path->empty()) result.faulty = true;
  return result;
}
