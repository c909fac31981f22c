#include <gtest/gtest.h>

#include "viewer/command_line.h"

namespace {

struct argument_case {
  std::vector<const char*> argv;
  std::vector<std::string> files;
  std::optional<std::string> png;
  bool faulty;
};

TEST(CommandLine, OptionsDoNotCountAsFiles) {
  const std::vector<argument_case> cases = {
      {{"rawview", "a.raw"}, {"a.raw"}, std::nullopt, false},
      {{"rawview", "--png", "o.png", "a.raw"}, {"a.raw"}, "o.png", false},
      {{"rawview", "a.raw", "--png=o.png"}, {"a.raw"}, "o.png", false},
      {{"rawview", "--png", "o.png"}, {}, "o.png", false},
      {{"rawview", "a.raw", "--png"}, {"a.raw"}, std::nullopt, true},
      {{"rawview", "--png=", "a.raw"}, {"a.raw"}, "", true},
      {{"rawview", "--colour", "a.raw"}, {"a.raw"}, std::nullopt, true},
      {{"rawview", "--", "--png", "-"}, {"--png", "-"}, std::nullopt, false},
      {{"rawview", "a.raw", "b.raw"}, {"a.raw", "b.raw"}, std::nullopt, false},
  };
  for (const argument_case& c : cases) {
    const command_line parsed = parse_command_line(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(parsed.program, "rawview");
    EXPECT_EQ(parsed.files, c.files);
    EXPECT_EQ(parsed.png_path, c.png);
    EXPECT_EQ(parsed.faulty, c.faulty);
  }
}

}  // namespace
