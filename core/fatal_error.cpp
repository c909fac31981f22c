/*
 * Turns error numbers into reports. fatal_error throws a fatal_exit carrying the world's input
 * line, or -1 when there is none. The program entry later passes it to print_fatal_report, which
 * prints fatal_report's text on standard output and then a one-line summary on standard error.
 */
#include "core/fatal_error.h"

#include <cstdio>
#include <string>

#include "core/world.h"

namespace {
// Message n maps to message_texts[n - 1], so 4 is "malloc failure". Inserting a text renumbers
// every later message. Each text ends in a line feed.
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
void report_on_standard_error(const fatal_exit& failure) {
  // Flushing first puts the standard-output report, written just before, ahead of this line when
  // both streams share a terminal.
  std::fflush(stdout);
  const std::string text = fatal_message_text(failure.message);
  // Dropping the last character relies on every text, the fallback included, ending in "\n".
  const std::string bare = text.substr(0, text.size() - 1);  // without its line feed
  if (failure.line_number >= 0) {
    std::fprintf(stderr, "vexa: fatal error code %d: %s (input line %d)\n", failure.code,
                 bare.c_str(), static_cast<int>(failure.line_number));
  } else {
    std::fprintf(stderr, "vexa: fatal error code %d: %s\n", failure.code, bare.c_str());
  }
}
}  // namespace

const char* fatal_message_text(int message) {
  // There are 21 texts: message 21 gives "illegal color triple", while 0 or 22 gives the fallback.
  if (message < 1 || message > message_count) return "programmer stupidity error\n";
  return message_texts[message - 1];
}

void fatal_error(int message, int code) {
  // Every negative line number becomes -1, so each report's line_number >= 0 test treats them
  // alike.
  throw fatal_exit{message, code, world.line_number >= 0 ? world.line_number : -1};
}

std::string fatal_report(const fatal_exit& failure) {
  std::string report;
  if (failure.line_number >= 0) {
    report += "\nInput line number " + std::to_string(failure.line_number) + "\n";
  }
  report += "\nFatal error code " + std::to_string(failure.code) + ": ";
  report += fatal_message_text(failure.message);
  return report;
}

void print_fatal_report(const fatal_exit& failure) {
  std::fputs(fatal_report(failure).c_str(), stdout);
  report_on_standard_error(failure);
}
