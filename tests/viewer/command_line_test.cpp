/*
 * Checks parse_command_line against a table of argument vectors, each paired with the action,
 * files, option values and complaint lines the parse must yield, and checks that help_text and
 * option_synopsis name every option. Parsing goes through a small wrapper that hands a vector's
 * size and data pointer over as argc and argv. The parser's argv must be left in the caller's
 * order even though options may follow the file.
 */
#include <gtest/gtest.h>

#include "viewer/command_line.h"

namespace {

// One expectation. The fields after files default to what an unset option yields, so a brace case
// can stop after the last field it changes: the tolerance 0 case gives png, no_wait and tolerance
// and leaves the rest at their defaults.
struct argument_case {
  std::vector<const char*> argv;
  command_action action;
  std::vector<std::string> files;
  std::optional<std::string> png = std::nullopt;
  bool no_wait = false;
  // 15 is the tolerance expected when no --tolerance option is given.
  int tolerance = 15;
  bool quantize = false;
  bool dither = false;
  // Empty means no complaint. Order counts: the last case expects two lines in the order of the
  // arguments that caused them.
  std::vector<std::string> complaints = {};
};

// argv[0] must come back unchanged in program, which is why every case starts with "rawview".
command_line parse(const std::vector<const char*>& argv) {
  return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, OptionsAndFiles) {
  using enum command_action;
  // The cases show the following rules. --png needs a value before or after the file, in spaced
  // and '=' forms. One file gives run, while none or two give usage with no complaint. After '--'
  // every word is a file, so '--png -' makes two files. '--tol' is accepted for --tolerance.
  // Tolerance runs from 0 to 63, and any text out of range, with trailing junk or too long is
  // quoted back verbatim. Usage complaints accumulate rather than stopping at the first.
  const std::vector<argument_case> cases = {
      {{"rawview", "a.raw"}, run, {"a.raw"}},
      {{"rawview", "--png", "o.png", "a.raw"}, run, {"a.raw"}, "o.png"},
      {{"rawview", "a.raw", "--png=o.png"}, run, {"a.raw"}, "o.png"},
      {{"rawview", "--png", "o.png"}, usage, {}, "o.png"},
      {.argv = {"rawview", "a.raw", "--png"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: option '--png' needs a value"}},
      {.argv = {"rawview", "--png=", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: --png needs a file name"}},
      {.argv = {"rawview", "--colour", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: unrecognised option '--colour'"}},
      {.argv = {"rawview", "-x", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: unrecognised option '-x'"}},
      {.argv = {"rawview", "--help=yes", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: unrecognised option '--help=yes'"}},
      {{"rawview", "--", "--png", "-"}, usage, {"--png", "-"}},
      {{"rawview", "--", "-x"}, run, {"-x"}},
      {{"rawview", "a.raw", "b.raw"}, usage, {"a.raw", "b.raw"}},
      {{"rawview"}, usage, {}},
      {{"rawview", "--no-wait", "a.raw"}, run, {"a.raw"}, std::nullopt, true},
      {{"rawview", "--tolerance", "0", "a.raw"}, run, {"a.raw"}, std::nullopt, false, 0},
      {{"rawview", "--tolerance=63", "a.raw"}, run, {"a.raw"}, std::nullopt, false, 63},
      {{"rawview", "--tol", "7", "a.raw"}, run, {"a.raw"}, std::nullopt, false, 7},
      {.argv = {"rawview", "--tolerance", "64", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: --tolerance takes a whole number from 0 to 63, not '64'"}},
      {.argv = {"rawview", "--tolerance", "-1", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: --tolerance takes a whole number from 0 to 63, not '-1'"}},
      {.argv = {"rawview", "--tolerance", "12x", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: --tolerance takes a whole number from 0 to 63, not '12x'"}},
      {.argv = {"rawview", "--tolerance", "99999999999999999999", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints =
           {"rawview: --tolerance takes a whole number from 0 to 63, not '99999999999999999999'"}},
      {{"rawview", "--quantize", "a.raw"}, run, {"a.raw"}, std::nullopt, false, 15, true},
      {{"rawview", "--dither", "a.raw"}, run, {"a.raw"}, std::nullopt, false, 15, true, true},
      {{"rawview", "--help"}, help, {}},
      {{"rawview", "-h", "a.raw", "b.raw"}, help, {}},
      {{"rawview", "--version"}, version, {}},
      {{"rawview", "-V"}, version, {}},
      {.argv = {"rawview", "--colour", "--tolerance", "x", "a.raw"},
       .action = usage,
       .files = {"a.raw"},
       .complaints = {"rawview: unrecognised option '--colour'",
                      "rawview: --tolerance takes a whole number from 0 to 63, not 'x'"}},
  };
  for (const argument_case& c : cases) {
    const command_line parsed = parse(c.argv);
    // The printed argv labels each failure so the broken row can be found in the table.
    const std::string what = ::testing::PrintToString(c.argv);
    EXPECT_EQ(parsed.program, "rawview") << what;
    EXPECT_EQ(parsed.action, c.action) << what;
    // For help and version only the action is compared, since those rows list no files even where
    // files were given, as in '-h a.raw b.raw'.
    if (c.action == command_action::help || c.action == command_action::version) continue;
    EXPECT_EQ(parsed.files, c.files) << what;
    EXPECT_EQ(parsed.png_path, c.png) << what;
    EXPECT_EQ(parsed.no_wait, c.no_wait) << what;
    EXPECT_EQ(parsed.tolerance, c.tolerance) << what;
    EXPECT_EQ(parsed.quantize, c.quantize) << what;
    EXPECT_EQ(parsed.dither, c.dither) << what;
    EXPECT_EQ(parsed.complaints, c.complaints) << what;
  }
}

TEST(CommandLine, ArgumentsAreNotReordered) {
  // getopt reorders a copy of the pointers; the caller's array stays as given.
  std::vector<const char*> argv = {"rawview", "a.raw", "--no-wait"};
  // The option placed after the file is still recognised, leaving only a.raw as a file.
  const command_line parsed = parse(argv);
  EXPECT_EQ(parsed.files, std::vector<std::string>{"a.raw"});
  // The caller's pointers keep their original positions after parsing.
  EXPECT_STREQ(argv[1], "a.raw");
  EXPECT_STREQ(argv[2], "--no-wait");
}

// Help must open with the same synopsis the parser uses, and each option must appear both in that
// synopsis and in the list after the Options heading.
TEST(CommandLine, HelpListsEveryOption) {
  const std::string help = help_text("rawview");
  // rfind starting at position 0 can only match at the very start, so this is a starts-with check.
  EXPECT_EQ(help.rfind("Usage: rawview " + std::string(option_synopsis) + "\n", 0), 0u);
  const std::size_t described = help.find("\nOptions:\n");
  ASSERT_NE(described, std::string::npos);
  for (const char* option :
       {"--png", "--no-wait", "--tolerance", "--quantize", "--dither", "--help", "--version"}) {
    EXPECT_NE(std::string(option_synopsis).find(option), std::string::npos) << option;
    // Searching from the Options heading, with a trailing space, requires a described entry in the
    // list, not just the mention in the usage line.
    EXPECT_NE(help.find(std::string(option) + " ", described), std::string::npos) << option;
  }
}

}  // namespace
