/*
 * Parses vexa's command line into run_options with getopt_long, and each short form shares a
 * switch case with its long form through option_id. Help and version print to stdout and end
 * parsing at once. Each rejected argument prints its reason on stderr, then a pointer to --help.
 * Memory sizes and thread counts are checked by their own readers before they are stored, and at
 * most one positional scene path is accepted.
 */
#include "render/options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* VERSION_TEXT = "vexa 1.0\n";

constexpr const char* HELP_TEXT =
    "Usage: vexa [options] [SCENE]\n"
    "Reads a scene (SCENE, or standard input when none is given), traces it and\n"
    "writes the raw image file the scene names. Progress and the statistics\n"
    "report go to standard output; an error report also leaves one line on\n"
    "standard error.\n"
    "\n"
    "Options:\n"
    "  -p, --png FILE      also save the picture as a true-colour PNG\n"
    "  -q, --quiet         leave out the per-scanline progress lines\n"
    "      --no-accel      test every object of every list the search enters,\n"
    "                      without bounding hierarchies (same picture, slower)\n"
    "      --search-stats  at the end, report on standard error how many\n"
    "                      intersection tests were made of those counted,\n"
    "                      and how many primary rays went in bundles\n"
    "  -o, --output FILE   write the raw image to FILE instead of the scene's\n"
    "                      FILE_NAME\n"
    "  --max-memory SIZE   memory the scene's objects may take, in bytes or with\n"
    "                      a K, M or G suffix (default: a quarter of the memory\n"
    "                      available to the process)\n"
    "  -t, --threads N     trace with N threads (1 to 1024; default: one per CPU\n"
    "                      this process may use); every N gives the same bytes\n"
    "  -h, --help          show this help and exit\n"
    "  -V, --version       show the version and exit\n"
    "\n"
    "Exit status: 0 after a complete run, 1 after an error report, 2 for a bad\n"
    "command line.\n";

// Options with a short form use that letter as their id; long-only ones start at 256, above any
// char value, so getopt_long's return value cannot mix them up.
enum option_id : int {
  OPT_HELP = 'h',
  OPT_VERSION = 'V',
  OPT_PNG = 'p',
  OPT_QUIET = 'q',
  OPT_NO_ACCEL = 256,
  OPT_SEARCH_STATS,
  OPT_OUTPUT = 'o',
  // An implicit value after OPT_OUTPUT would be 'o' + 1, so this one is set to 258 explicitly, the
  // next value after OPT_SEARCH_STATS.
  OPT_MAX_MEMORY = 258,
  OPT_THREADS = 't',
};

// getopt_long finds the end of the table by the all-null entry.
const option LONG_OPTIONS[] = {
    {"help", no_argument, nullptr, OPT_HELP},
    {"version", no_argument, nullptr, OPT_VERSION},
    {"png", required_argument, nullptr, OPT_PNG},
    {"quiet", no_argument, nullptr, OPT_QUIET},
    {"no-accel", no_argument, nullptr, OPT_NO_ACCEL},
    {"search-stats", no_argument, nullptr, OPT_SEARCH_STATS},
    {"output", required_argument, nullptr, OPT_OUTPUT},
    {"max-memory", required_argument, nullptr, OPT_MAX_MEMORY},
    {"threads", required_argument, nullptr, OPT_THREADS},
    {nullptr, 0, nullptr, 0},
};

// A whole number from 1 to MAX_THREADS, nothing else.
bool read_thread_count(const char* text, int& threads) {
  // The first character must be a digit, because strtol would otherwise accept leading spaces and
  // a sign, letting ' 4' or '+4' through.
  if (*text < '0' || *text > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // errno catches an overflow of long and *end catches trailing text such as '4x'; 0 and 1025 fail
  // the range check.
  if (errno != 0 || *end != '\0' || value < 1 || value > MAX_THREADS) return false;
  threads = static_cast<int>(value);
  return true;
}

options_result usage_error() {
  std::fputs("Try 'vexa --help' for more information.\n", stderr);
  return options_result::exit_usage;
}

}  // namespace

int64_t parse_memory_size(const char* text) {
  int64_t value = 0;
  const char* at = text;
  for (; *at >= '0' && *at <= '9'; ++at) {
    // Checked before multiplying: a value above (INT64_MAX - 9) / 10 could overflow once the next
    // digit is added, so such input is rejected.
    if (value > (INT64_MAX - 9) / 10) return -1;
    value = value * 10 + (*at - '0');
  }
  // Text with no leading digits, such as 'K' or the empty string, is not a size.
  if (at == text) return -1;
  int shift = 0;
  // clang-format off
  switch (*at) {
    case '\0': break;
    case 'K': case 'k': shift = 10; ++at; break;
    case 'M': case 'm': shift = 20; ++at; break;
    case 'G': case 'g': shift = 30; ++at; break;
    default: return -1;
  }
  // clang-format on
  if (*at != '\0' || value == 0 || value > (INT64_MAX >> shift)) return -1;
  // For example, '64M' gives 64 << 20 = 67108864.
  return value << shift;
}

options_result parse_options(int argc, char** argv, run_options& options) {
  // getopt names the bad option on stderr after argv[0]: a copy says "vexa"
  // there, whatever path the program was started by.
  static char program_name[] = "vexa";
  // getopt_long may reorder the vector it is given, so working on a copy leaves the caller's argv
  // in its original order.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  if (argc > 0) arguments[0] = program_name;
  argv = arguments.data();
  optind = 1;  // callers (tests) may parse more than once
  // Setting opterr to 1 lets getopt print its own message for an unknown option or a missing
  // argument; the default case then adds only the pointer to --help.
  opterr = 1;
  for (;;) {
    // The short-option string mirrors LONG_OPTIONS, with a colon after each letter that takes an
    // argument.
    const int id = getopt_long(argc, argv, "hVp:qo:t:", LONG_OPTIONS, nullptr);
    if (id == -1) break;
    switch (id) {
      case OPT_HELP:
        std::fputs(HELP_TEXT, stdout);
        return options_result::exit_ok;
      case OPT_VERSION:
        std::fputs(VERSION_TEXT, stdout);
        return options_result::exit_ok;
      case OPT_PNG:
        // Passing --png= gets past getopt with an empty argument, so the empty name is refused
        // here.
        if (*optarg == '\0') {
          std::fputs("vexa: the PNG file name is empty\n", stderr);
          return usage_error();
        }
        options.png_path = optarg;
        break;
      case OPT_QUIET:
        options.quiet = true;
        break;
      case OPT_NO_ACCEL:
        options.accelerate = false;
        break;
      case OPT_SEARCH_STATS:
        options.search_stats = true;
        break;
      case OPT_OUTPUT:
        if (*optarg == '\0') {
          std::fputs("vexa: the output file name is empty\n", stderr);
          return usage_error();
        }
        options.output_path = optarg;
        break;
      case OPT_MAX_MEMORY:
        // parse_memory_size returns -1 for any bad text, and that is the only negative value it
        // returns.
        options.max_memory = parse_memory_size(optarg);
        if (options.max_memory < 0) {
          std::fprintf(stderr, "vexa: invalid memory size '%s'\n", optarg);
          return usage_error();
        }
        break;
      case OPT_THREADS:
        if (!read_thread_count(optarg, options.threads)) {
          std::fprintf(stderr, "vexa: --threads wants a whole number from 1 to %d, not '%s'\n",
                       MAX_THREADS, optarg);
          return usage_error();
        }
        break;
      // Unknown options and missing arguments both arrive as '?', and getopt has already named
      // them on stderr.
      default:
        return usage_error();
    }
  }
  // After getopt_long, the positional arguments sit from optind onward; more than one is refused.
  if (argc - optind > 1) {
    std::fputs("vexa: only one scene file may be given\n", stderr);
    return usage_error();
  }
  if (optind < argc) options.scene_path = argv[optind];
  return options_result::run;
}
