// vexa's command line: argument sets and what each run leaves behind
// (standard output, standard error, exit status, files), and the PNG copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/options.h"
#include "render/png_picture.h"
#include "tests/vexa/support/png_read.h"
#include "tests/vexa/support/support.h"

namespace {

// A 4 x 3 picture whose every pixel is the ambient colour (12, 25, 37).
const std::string kScene =
    "FILE_NAME PIC.RAW\n"
    "XRES 4 YRES 3\n"
    "DEFAULT ( DITHER 0 )\n"
    "OBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n"
    "SPHERE ( POS ( 0 0 0 ) RADIUS 100 AMB ( 0.2 0.4 0.6 ) )\n";

// A file that is empty is treated as missing too.
bool has_file(const run_result& run, const std::string& name) {
  return !read_file(run.dir + "/" + name).empty();
}

// Drops every line beginning "Scanline #: " and keeps the rest verbatim; rfind at position 0 is a
// prefix test, and a last line without a newline still counts as a line.
std::string without_progress_lines(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    if (line.rfind("Scanline #: ", 0) != 0) out += line;
    start = end;
  }
  return out;
}

// One invocation: its arguments, whether the scene comes on standard input, and what the run must
// leave behind.
struct argument_case {
  const char* name;
  std::vector<std::string> arguments;
  bool stdin_scene;
  int status;
  bool progress_lines;       // stdout is the plain run's, with or without them
  const char* out_contains;  // instead, when not null: stdout holds this
  const char* err_contains;  // null: stderr is empty
  // True: PIC.RAW must equal the plain run's byte for byte; false: it must not exist.
  bool raw_written;
  const char* png_written;  // file name of the PNG expected, or null
};

// clang-format off
const argument_case kCases[] = {
    {"plain", {}, true, 0, true, nullptr, nullptr, true, nullptr},
    {"quiet", {"--quiet"}, true, 0, false, nullptr, nullptr, true, nullptr},
    {"quiet_short", {"-q"}, true, 0, false, nullptr, nullptr, true, nullptr},
    {"png", {"--png", "out.png"}, true, 0, true, nullptr, nullptr, true, "out.png"},
    {"png_short_with_scene_file", {"-p", "out.png", "scene.vexa"}, false, 0, true, nullptr, nullptr, true, "out.png"},
    {"png_equals_form_quiet", {"--png=pic.png", "-q", "scene.vexa"}, false, 0, false, nullptr, nullptr, true, "pic.png"},
    {"scene_file", {"scene.vexa"}, false, 0, true, nullptr, nullptr, true, nullptr},
    {"help", {"--help"}, true, 0, false, "Usage: vexa [options] [SCENE]\n", nullptr, false, nullptr},
    {"help_short_wins_over_scene", {"-h", "scene.vexa"}, false, 0, false, "  -q, --quiet ", nullptr, false, nullptr},
    {"version", {"--version"}, true, 0, false, "vexa 1.0\n", nullptr, false, nullptr},
    {"unknown_option", {"--bogus"}, true, 2, false, "", "vexa: unrecognized option '--bogus'\nTry 'vexa --help' for more information.\n", false, nullptr},
    {"unknown_short_option", {"-x"}, true, 2, false, "", "vexa: invalid option -- 'x'\n", false, nullptr},
    {"png_without_name", {"--png"}, true, 2, false, "", "vexa: option '--png' requires an argument\n", false, nullptr},
    {"png_empty_name", {"--png", ""}, true, 2, false, "", "vexa: the PNG file name is empty\n", false, nullptr},
    {"quiet_with_value", {"--quiet=yes"}, true, 2, false, "", "doesn't allow an argument", false, nullptr},
    {"two_scenes", {"scene.vexa", "scene.vexa"}, false, 2, false, "", "only one scene file", false, nullptr},
    {"missing_scene", {"--png", "out.png", "nowhere.vexa"}, false, 2, false, "",
     "vexa: cannot open nowhere.vexa: No such file or directory\n", false, nullptr},
    {"threads", {"--threads", "3"}, true, 0, true, nullptr, nullptr, true, nullptr},
    {"threads_short_equals_form", {"-t8", "-q"}, true, 0, false, nullptr, nullptr, true, nullptr},
    {"threads_one", {"--threads=1", "scene.vexa"}, false, 0, true, nullptr, nullptr, true, nullptr},
    {"threads_zero", {"--threads", "0"}, true, 2, false, "", "vexa: --threads wants a whole number from 1 to 1024, not '0'\n", false, nullptr},
    {"threads_negative", {"--threads", "-2"}, true, 2, false, "", "not '-2'", false, nullptr},
    {"threads_not_a_number", {"--threads", "many"}, true, 2, false, "", "not 'many'", false, nullptr},
    {"threads_trailing_text", {"--threads", "4x"}, true, 2, false, "", "not '4x'", false, nullptr},
    {"threads_too_many", {"--threads", "1025"}, true, 2, false, "", "not '1025'", false, nullptr},
    {"threads_empty", {"--threads", ""}, true, 2, false, "", "not ''", false, nullptr},
    {"threads_without_value", {"--threads"}, true, 2, false, "", "requires an argument", false, nullptr},
    {"threads_bad_before_the_scene_is_opened", {"-t", "0", "nowhere.vexa"}, false, 2, false, "", "not '0'", false, nullptr},
    {"png_in_missing_directory", {"--png", "no/such/dir.png"}, true, 1, true, nullptr,
     "vexa: cannot write PNG no/such/dir.png: No such file or directory\n", true, nullptr},
};
// clang-format on

void PrintTo(const argument_case& c, std::ostream* out) { *out << c.name; }

class CommandLineTest : public testing::TestWithParam<argument_case> {};

// In the table, argument errors give status 2 and empty standard output with a message on standard
// error, even before a bad scene file is opened; a PNG that cannot be written gives status 1 while
// the raw file and progress lines still appear; help wins over a scene file, and a thread count
// must be a whole number from 1 to 1024.
TEST_P(CommandLineTest, Outcome) {
  const argument_case& c = GetParam();
  // The argument-free run on standard input is the reference for standard output and PIC.RAW.
  const run_result plain = run_vexa(kScene);
  ASSERT_EQ(plain.status, 0);
  // The third argument says whether kScene goes in on standard input; the cases that name a scene
  // file pass false.
  const run_result run = run_vexa_with(c.arguments, kScene, c.stdin_scene);
  EXPECT_EQ(run.status, c.status);
  if (c.out_contains != nullptr) {
    // An empty expectation demands empty output; any other is a substring to find.
    if (*c.out_contains == '\0')
      EXPECT_EQ(run.out, "");
    else
      EXPECT_NE(run.out.find(c.out_contains), std::string::npos) << run.out;
  } else {
    // Quiet runs are held to the reference minus its progress lines.
    EXPECT_EQ(run.out, c.progress_lines ? plain.out : without_progress_lines(plain.out));
  }
  if (c.err_contains == nullptr)
    EXPECT_EQ(run.err, "");
  else
    EXPECT_NE(run.err.find(c.err_contains), std::string::npos) << run.err;
  if (c.raw_written) {
    EXPECT_EQ(read_file(run.dir + "/PIC.RAW"), read_file(plain.dir + "/PIC.RAW"));
  } else {
    EXPECT_FALSE(has_file(run, "PIC.RAW"));
  }
  if (c.png_written != nullptr) {
    const decoded_png png = read_png(run.dir + "/" + c.png_written);
    EXPECT_EQ(png.width, 4u);
    EXPECT_EQ(png.height, 3u);
    // Three bytes per pixel, 4 × 3 pixels.
    ASSERT_EQ(png.rgb.size(), 4u * 3u * 3u);
    // (12, 25, 37) on the 0..255 scale, nearest: 48.6, 101.2, 149.8.
    for (std::size_t i = 0; i < png.rgb.size(); i += 3) {
      EXPECT_EQ(png.rgb[i], 49);
      EXPECT_EQ(png.rgb[i + 1], 101);
      EXPECT_EQ(png.rgb[i + 2], 150);
    }
  }
  // A stray out.png fails any case that expects no PNG.
  EXPECT_FALSE(has_file(run, "out.png") && c.png_written == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<argument_case>& info) {
                           return info.param.name;
                         });

// A fatal error prints one line on standard error besides the report on
// standard output; no PNG is left behind.
struct fatal_case {
  const char* name;
  std::string scene;
  const char* report;  // the end of standard output
  const char* line;    // the whole of standard error
};

// Parse errors carry the input line both in the report and in the standard-error line; the missing
// observer carries none.
const fatal_case kFatalCases[] = {
    {"empty_scene", "", "\nInput line number 1\n\nFatal error code 201: illegal object type\n",
     "vexa: fatal error code 201: illegal object type (input line 1)\n"},
    {"undefined_parameter_on_line_two",
     "FILE_NAME PIC.RAW\nSPHERE ( POS ( 0 0 5 ) RADIUS 1 FOO 2 )\nOBSERVER ( POS ( 0 0 0 ) LOOKAT "
     "( 0 0 1 ) )\n",
     "\nInput line number 2\n\nFatal error code 211: undefined parameter\n",
     "vexa: fatal error code 211: undefined parameter (input line 2)\n"},
    {"no_observer", "FILE_NAME PIC.RAW\nSPHERE ( POS ( 0 0 5 ) RADIUS 1 )\n",
     "\nFatal error code 1: no observer defined\n",
     "vexa: fatal error code 1: no observer defined\n"},
};

void PrintTo(const fatal_case& c, std::ostream* out) { *out << c.name; }

class FatalLineTest : public testing::TestWithParam<fatal_case> {};

TEST_P(FatalLineTest, OneLineOnStandardError) {
  const fatal_case& c = GetParam();
  // --png is given so the last check shows that a fatal error leaves no PNG.
  const run_result run = run_vexa_with({"--png", "out.png"}, c.scene);
  // Fatal errors exit with 1, unlike argument errors, which exit with 2.
  EXPECT_EQ(run.status, 1);
  const std::string report = c.report;
  ASSERT_GE(run.out.size(), report.size());
  // The report is compared as the tail of standard output, after whatever was printed before it.
  EXPECT_EQ(run.out.substr(run.out.size() - report.size()), report);
  EXPECT_EQ(run.err, c.line);
  EXPECT_FALSE(has_file(run, "out.png"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, FatalLineTest, testing::ValuesIn(kFatalCases),
                         [](const testing::TestParamInfo<fatal_case>& info) {
                           return info.param.name;
                         });

// Inputs 0 to 63 map onto 0 to 255 to the nearest: 1 → 4.05 → 4, 31 → 125.48 → 125, 32 → 129.52 →
// 130; inputs above 63 give 255.
TEST(PngPictureTest, IntensitiesRoundToNearest) {
  const std::pair<int, int> cases[] = {{0, 0},    {1, 4},    {31, 125}, {32, 130},
                                       {62, 251}, {63, 255}, {64, 255}, {255, 255}};
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(intensity_to_8bit(static_cast<uint8_t>(in)), out) << in;
  }
}

// Scanlines not traced stay black; records beyond the picture are dropped.
TEST(PngPictureTest, PartialPictureKeepsUntracedRowsBlack) {
  // Scanlines 1 to 5 of a 3-row picture: row 0 stays black, rows 1 and 2 get the ambient red 49,
  // and records for rows 3 to 5 are dropped.
  const run_result run =
      run_vexa_with({"--png", "part.png"}, kScene + "FIRST_SCAN 1 LAST_SCAN 5\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const decoded_png png = read_png(run.dir + "/part.png");
  ASSERT_EQ(png.rgb.size(), 4u * 3u * 3u);
  for (unsigned y = 0; y < 3; ++y) {
    for (unsigned x = 0; x < 4; ++x) {
      const uint8_t red = png.rgb[(y * 4 + x) * 3];
      EXPECT_EQ(red, y == 0 ? 0 : 49) << x << "," << y;
    }
  }
}

TEST(PngPictureTest, PictureWithoutPixelsIsAnError) {
  // YRES 0 appended after the scene's YRES 3 leaves a picture with no rows, and the write fails
  // without creating the file.
  const run_result run = run_vexa_with({"--png", "none.png"}, kScene + "YRES 0\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vexa: cannot write PNG none.png: the picture has no pixels\n");
  EXPECT_FALSE(has_file(run, "none.png"));
}

TEST(PngPictureTest, ReplacesAnExistingFileWhole) {
  // A 2 × 1 picture; each array holds one intensity per pixel on the 0 to 63 scale.
  png_picture picture(2, 1);
  const uint8_t red[2] = {63, 0}, green[2] = {0, 63}, blue[2] = {0, 0};
  picture.put_scanline(0, red, green, blue);
  picture.put_scanline(-1, red, green, blue);  // outside: ignored
  // Row 1 is outside a one-row picture, so it is ignored as well.
  picture.put_scanline(1, red, green, blue);
  char pattern[] = "/tmp/vexa_png_XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const std::string path = dir + "/p.png";
  {
    // Other contents are put at the path first, so the test shows that save replaces the file.
    std::FILE* old = std::fopen(path.c_str(), "wb");
    std::fputs("old contents", old);
    std::fclose(old);
  }
  std::string reason;
  ASSERT_TRUE(picture.save(path, reason)) << reason;
  const decoded_png png = read_png(path);
  // Pixel 0 is pure red and pixel 1 pure green, 63 mapping to 255.
  EXPECT_EQ(png.rgb, (std::vector<uint8_t>{255, 0, 0, 0, 255, 0}));
}

// parse_options fills a run_options record and returns options_result::run when the run should go
// ahead.
TEST(OptionsTest, ParsesIntoTheRecord) {
  const char* args[] = {"vexa", "-q", "--png", "x.png", "s.vexa"};
  run_options options;
  // const_cast only because parse_options takes char** as main's argv is.
  ASSERT_EQ(parse_options(5, const_cast<char**>(args), options), options_result::run);
  EXPECT_TRUE(options.quiet);
  EXPECT_EQ(options.png_path, "x.png");
  EXPECT_EQ(options.scene_path, "s.vexa");
  run_options defaults;
  const char* none[] = {"vexa"};
  ASSERT_EQ(parse_options(1, const_cast<char**>(none), defaults), options_result::run);
  EXPECT_FALSE(defaults.quiet);
  EXPECT_TRUE(defaults.png_path.empty());
  EXPECT_TRUE(defaults.scene_path.empty());
  // The default thread count is 0, although the command line accepts only 1 to 1024.
  EXPECT_EQ(defaults.threads, 0);
  const char* threads[] = {"vexa", "--threads", "12"};
  // Parses a thread count into the record already filled above.
  ASSERT_EQ(parse_options(3, const_cast<char**>(threads), options), options_result::run);
  EXPECT_EQ(options.threads, 12);
}

}  // namespace
