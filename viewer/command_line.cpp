/*
 * Turns the program's arguments into a command_line record with getopt_long, gathering complaints
 * instead of printing them. parse_command_line copies the argument pointers into a writable,
 * null-ended vector that getopt may reorder. Each option then sets a field or adds a complaint,
 * while help and version return at once. After the scan the remaining arguments become files, and
 * any complaint, or a file count other than one, turns the action into usage. help_text and
 * option_synopsis give the text the caller prints.
 */
#include "viewer/command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

const char* const option_synopsis =
    "[--help] [--version] [--no-wait] [--tolerance N] [--quantize] [--dither] "
    "[--png OUT.png] filename.RAW";

const char* const version_text = "rawview 1.0\n";

std::string help_text(const std::string& program) {
  return "Usage: " + program + " " + option_synopsis +
         "\n"
         "Shows a raw image file written by vexa in 256 colours on an emulated VGA card:\n"
         "in a window where a display is reachable, else in the terminal, else saved as a\n"
         "PNG. Messages and the palette report go to standard output.\n"
         "\n"
         "Options:\n"
         "  --png OUT.png    also save the screen, as it stood when text mode returned,\n"
         "                   as an 8-bit RGB PNG\n"
         "  --no-wait        never wait for a key (for scripts)\n"
         "  --tolerance N    colour tolerance of the palette reduction, 0 to 63\n"
         "                   (default 15); a smaller N gives more palette entries\n"
         "  --quantize       reduce the picture to the best 255 colours and black\n"
         "                   (libimagequant) in place of the tolerance\n"
         "  --dither         as --quantize, with dithering\n"
         "  -h, --help       show this help and exit\n"
         "  -V, --version    show the version and exit\n";
}

namespace {

// Short options use their own letter as id, and the long-only ones start at 256 so they cannot
// clash with any character getopt returns, including '?' and ':'.
enum option_id : int {
  opt_help = 'h',
  opt_version = 'V',
  opt_png = 256,
  opt_no_wait,
  opt_tolerance,
  opt_quantize,
  opt_dither,
};

// The all-null entry ends the table, as getopt_long requires.
const option long_options[] = {
    {"help", no_argument, nullptr, opt_help},
    {"version", no_argument, nullptr, opt_version},
    {"png", required_argument, nullptr, opt_png},
    {"no-wait", no_argument, nullptr, opt_no_wait},
    {"tolerance", required_argument, nullptr, opt_tolerance},
    {"quantize", no_argument, nullptr, opt_quantize},
    {"dither", no_argument, nullptr, opt_dither},
    {nullptr, 0, nullptr, 0},
};

// Colour components run from 0 to 63: any larger tolerance makes every colour black.
constexpr int highest_tolerance = 63;

// Only text that starts with a digit is taken, so the signs and leading blanks strtol would skip
// are refused, and the whole text must be used. For example "15" gives 15, while "15x" stops at
// 'x', "64" exceeds 63 and "-1" fails the first test, all giving empty.
std::optional<int> read_tolerance(const char* text) {
  if (text == nullptr || *text < '0' || *text > '9') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || value > highest_tolerance) return std::nullopt;
  return static_cast<int>(value);
}

// The argument getopt stopped at, as the user wrote it.
std::string offending(int optopt_value, const std::vector<char*>& args) {
  // Values of 256 and up are long option ids, so they never take the single-letter form and fall
  // through to the whole argument.
  if (optopt_value > 0 && optopt_value < 256 && optind > 0 &&
      std::string_view(args[optind - 1]).substr(0, 2) != "--") {
    return std::string("-") + static_cast<char>(optopt_value);
  }
  // With optind still 0 there is no argument to quote.
  return optind > 0 ? args[optind - 1] : "";
}

}  // namespace

command_line parse_command_line(int argc, const char* const* argv) {
  command_line result;
  // A missing argv[0] still gives the messages a program name.
  result.program = argc > 0 && argv[0] != nullptr ? argv[0] : "rawview";
  // getopt reorders the pointers (options before files), never the strings.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
  // The closing null pointer gives the vector the same layout as argv.
  args.push_back(nullptr);
  optind = 0;  // a fresh scan, also when a program parses more than once
  opterr = 0;  // complaints are collected, not printed here
  for (;;) {
    // The leading ':' makes a missing value return ':' rather than '?', which is how the ':' case
    // tells "needs a value" apart from "unrecognised".
    const int id = getopt_long(argc, args.data(), ":hV", long_options, nullptr);
    if (id == -1) break;
    switch (id) {
      // Help and version return before files are counted, so no usage action can override them.
      // Complaints gathered so far stay in the record.
      case opt_help:
        result.action = command_action::help;
        return result;
      case opt_version:
        result.action = command_action::version;
        return result;
      case opt_png:
        // An empty value such as --png= is refused rather than used as a path.
        if (*optarg == '\0') {
          result.complaints.push_back("rawview: --png needs a file name");
        } else {
          result.png_path = optarg;
        }
        break;
      case opt_no_wait:
        result.no_wait = true;
        break;
      case opt_tolerance:
        if (const std::optional<int> tolerance = read_tolerance(optarg)) {
          result.tolerance = *tolerance;
        } else {
          result.complaints.push_back(
              "rawview: --tolerance takes a whole number from 0 to 63, not '" +
              std::string(optarg) + "'");
        }
        break;
      // Dither sets quantize as well, so --dither alone is enough.
      case opt_dither:
        result.dither = true;
        result.quantize = true;
        break;
      case opt_quantize:
        result.quantize = true;
        break;
      case ':':
        result.complaints.push_back("rawview: option '" + offending(optopt, args) +
                                    "' needs a value");
        break;
      default:
        result.complaints.push_back("rawview: unrecognised option '" + offending(optopt, args) +
                                    "'");
        break;
    }
  }
  // getopt has moved every non-option to the end, starting at optind. After "--", arguments that
  // begin with '-' also land here as files.
  for (int i = optind; i < argc; ++i) result.files.emplace_back(args[i]);
  // For example no file, or two files, gives usage even when every option was sound.
  if (!result.complaints.empty() || result.files.size() != 1) result.action = command_action::usage;
  return result;
}
