#include "core/fatal_error.h"

#include <cstdio>
#include <string>

#include "core/world.h"

namespace {
const char* const message_texts[] = {
    "illegal parameter\n",
    "too few parameters\n",
    "illegal object type\n",
    "malloc failure\n",
    "syntax error\n",
    "programmer confusion error\n",
    "file error\n",
    "pattern not found\n",
    "pattern already defined\n",
    "no observer defined\n",
    "undefined parameter\n",
    "world contains non-homogenious object\n",
    "an index of refraction is 0\n",
    "illegal color_info value\n",
    "parameter should be >= 0\n",
    "a pattern multiplier is 0\n",
    "undefined name\n",
    "left paren expected\n",
    "right paren expected\n",
    "illegal vector structure\n",
    "illegal color triple\n",
};
constexpr int message_count = sizeof(message_texts) / sizeof(message_texts[0]);

// Standard output may be a file or a pipe nobody reads: one line on standard
// error keeps a failure visible.
void report_on_standard_error(int message, int code) {
  std::fflush(stdout);
  const std::string text = fatal_message_text(message);
  const std::string bare = text.substr(0, text.size() - 1);  // without its line feed
  if (world.line_number >= 0) {
    std::fprintf(stderr, "vexa: fatal error code %d: %s (input line %d)\n", code, bare.c_str(), world.line_number);
  } else {
    std::fprintf(stderr, "vexa: fatal error code %d: %s\n", code, bare.c_str());
  }
}
}  // namespace

const char* fatal_message_text(int message) {
  if (message < 1 || message > message_count) return "programmer stupidity error\n";
  return message_texts[message - 1];
}

void fatal_error(int message, int code) {
  if (world.line_number >= 0) std::printf("\nInput line number %d\n", world.line_number);
  std::printf("\nFatal error code %d: ", code);
  std::fputs(fatal_message_text(message), stdout);
  report_on_standard_error(message, code);
  throw fatal_exit{message, code};
}
