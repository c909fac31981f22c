/*
 * Runs the built rawview binary on small generated pictures with various options and checks
 * standard output, standard error, exit status and the files left in the run's directory. A usage
 * error prints the short usage on standard output, and the parser's complaints plus the full
 * synopsis on standard error, with status 1. Other cases cover saving the screen to PNG when
 * nothing can show it, tolerance changing the number of entries reported, quantize and dither
 * filling 256 entries, and display settings SDL cannot use.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/viewer/viewer_test_support.h"
#include "viewer/command_line.h"

namespace {

using colour = std::array<std::uint8_t, 3>;

const std::string binary = RAWVIEW_BINARY;
// The short usage that standard output shows for every usage error.
const std::string defined_usage =
    "RAWVIEW - ray-trace post-processor for 256-colour VGA\nUsage: " + binary + " filename.RAW\n";
// The full synopsis that closes standard error after usage complaints.
const std::string full_usage = "Usage: " + binary + " " + option_synopsis + "\n";
// A run that stops before drawing leaves only the input file behind.
const std::vector<std::string> raw_only = {"picture.raw"};

// Row 0 holds three colours, two of them one red step apart, and row 1 repeats the first. At the
// default tolerance this reports 3 entries, at tolerance 0 it reports 4, and at 40 it reports 2.
raw_picture two_colours() {
  raw_picture picture(320, 2);
  picture.record(0, {{10, 20, 30}, {11, 20, 30}, {50, 60, 63}});
  picture.flat_record(1, 10, 20, 30);
  return picture;
}

// 300 colours in one row: more than the tolerance reduction can hold.
raw_picture many_colours() {
  // Colour k keeps red at 63, lowers green once every 64 steps and lowers blue each step, so all
  // 300 colours differ.
  raw_picture picture(320, 1);
  std::vector<colour> colours;
  for (int k = 0; k < 300; ++k) {
    colours.push_back(
        {63, static_cast<std::uint8_t>(63 - k / 64), static_cast<std::uint8_t>(63 - k % 64)});
  }
  picture.record(0, colours);
  return picture;
}

struct option_case {
  const char* arguments;
  std::vector<std::uint8_t> file;
  std::string out;
  std::string err;
  int status;
  // Everything in the run's directory afterwards.
  std::vector<std::string> files;
};

TEST(RawviewOptions, ArgumentSetsAndTheirOutcomes) {
  const std::vector<std::uint8_t> picture = two_colours().bytes;
  // Record 1 in a one-line picture is not below the height, which makes the file faulty.
  raw_picture faulty(320, 1);
  faulty.flat_record(0, 10, 20, 30).flat_record(1, 10, 20, 30);
  // Width 100 selects no graphics mode, so the run ends with "graphics not initialized" and status
  // 255 and writes no PNG.
  raw_picture odd_width(100, 1);
  odd_width.flat_record(0, 10, 20, 30);
  const std::vector<std::string> with_screen = {"picture.raw", "screen.png"};
  const std::string header = header_lines(320, 2);
  // --help and -h print help and exit 0 even when a file is given, and --version prints only its
  // line.
  const std::vector<option_case> cases = {
      {"--help", picture, help_text(binary), "", 0, raw_only},
      {"-h picture.raw", picture, help_text(binary), "", 0, raw_only},
      {"--version", picture, "rawview 1.0\n", "", 0, raw_only},
      {"", picture, defined_usage, full_usage, 1, raw_only},
      {"picture.raw picture.raw", picture, defined_usage, full_usage, 1, raw_only},
      {"--colour picture.raw", picture, defined_usage,
       "rawview: unrecognised option '--colour'\n" + full_usage, 1, raw_only},
      {"--tolerance 64 picture.raw", picture, defined_usage,
       "rawview: --tolerance takes a whole number from 0 to 63, not '64'\n" + full_usage, 1,
       raw_only},
      {"picture.raw --png", picture, defined_usage,
       "rawview: option '--png' needs a value\n" + full_usage, 1, raw_only},
      {"--no-wait --png screen.png picture.raw", picture, header + report_lines(3), advice_note(3),
       0, with_screen},
      // Nothing shows the screen: it is saved beside the file, and said so.
      {"picture.raw",
       picture,
       header + report_lines(3),
       "rawview: no window or terminal to show the screen; saved it as picture.png\n" +
           advice_note(3),
       0,
       {"picture.png", "picture.raw"}},
      {"--tolerance 0 --png screen.png picture.raw", picture, header + report_lines(4), "", 0,
       with_screen},
      {"--tolerance=40 --png screen.png picture.raw", picture, header + report_lines(2),
       advice_note(2, 40), 0, with_screen},
      {"--quantize --png screen.png picture.raw", many_colours().bytes,
       header_lines(320, 1) + report_lines(256), "", 0, with_screen},
      {"--dither --png screen.png picture.raw", many_colours().bytes,
       header_lines(320, 1) + report_lines(256), "", 0, with_screen},
      {"--quantize --png screen.png picture.raw", faulty.bytes,
       header_lines(320, 1) + "Faulty data file.\n", "", 1, with_screen},
      {"--quantize --png screen.png picture.raw", odd_width.bytes,
       header_lines(100, 1) + "graphics not initialized\n", "", 255, raw_only},
  };
  for (const option_case& c : cases) {
    // files lists the whole directory afterwards, so any row expecting raw_only shows that nothing
    // else was written.
    const viewer_result result = run_viewer_in(c.file, c.arguments);
    EXPECT_EQ(result.out, c.out) << c.arguments;
    EXPECT_EQ(result.err, c.err) << c.arguments;
    EXPECT_EQ(result.status, c.status) << c.arguments;
    EXPECT_EQ(files_in(result.dir), c.files) << c.arguments;
  }
}

// Checks pixel by pixel that the saved screen of the 300-colour picture stays close to each source
// colour, with and without dithering.
TEST(RawviewOptions, QuantizedScreenIsCloseToThePicture) {
  const raw_picture picture = many_colours();
  for (const char* option : {"--quantize", "--dither"}) {
    const viewer_result result =
        run_viewer_in(picture.bytes, std::string(option) + " --png screen.png picture.raw");
    ASSERT_EQ(result.status, 0) << option;
    rgb_image screen;
    ASSERT_TRUE(read_png(result.png_path, screen));
    for (int k = 0; k < 300; ++k) {
      const colour wanted =
          shown(63, static_cast<std::uint8_t>(63 - k / 64), static_cast<std::uint8_t>(63 - k % 64));
      const colour got = png_pixel(screen, k, 0);
      for (int c = 0; c < 3; ++c) {
        // Within a few steps of the 0..63 scale, 4 levels of 255 each.
        EXPECT_LE(std::abs(got[c] - wanted[c]), 4 * 6) << option << " pixel " << k;
      }
    }
    EXPECT_EQ(png_pixel(screen, 300, 0), (colour{0, 0, 0})) << "the rest of the row is black";
  }
}

// SDL's stand-in drivers, an unknown driver and a display that is not there:
// no window, one line on standard error, and the run as it is without one.
TEST(RawviewDisplay, UnusableDisplaysFallBackWithOneLine) {
  const std::vector<std::uint8_t> picture = two_colours().bytes;
  // The last setting combines an absent display with the dummy driver.
  const std::vector<std::string> environments = {
      "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=no-such-driver",
      "DISPLAY=:9876", "DISPLAY=:9876 SDL_VIDEODRIVER=dummy"};
  for (const std::string& environment : environments) {
    for (const bool png : {false, true}) {
      const viewer_result result =
          run_viewer_in(picture, png ? "--png screen.png picture.raw" : "picture.raw", environment);
      const std::string saved = png ? "screen.png" : "picture.png";
      EXPECT_EQ(result.status, 0) << environment;
      EXPECT_EQ(result.out, header_lines(320, 2) + report_lines(3)) << environment;
      // Standard error must end with the advice note; whatever comes before it is the display
      // line.
      ASSERT_GE(result.err.size(), advice_note(3).size()) << environment;
      const std::string line = result.err.substr(0, result.err.size() - advice_note(3).size());
      EXPECT_EQ(result.err.substr(line.size()), advice_note(3)) << environment;
      // Exactly one line precedes the note, whatever the setting.
      EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << environment << ": " << line;
#ifdef RAWVIEW_WITH_SDL
      // With SDL built in, the line must start with the failure in parentheses and name the PNG
      // target; without SDL only the line count is checked.
      EXPECT_EQ(line.rfind("rawview: no window (", 0), 0u) << environment << ": " << line;
      EXPECT_NE(line.find("; the screen will be saved as " + saved + "\n"), std::string::npos)
          << environment << ": " << line;
#endif
      // Without --png the screen is saved as picture.png beside the input.
      const std::vector<std::string> files =
          png ? std::vector<std::string>{"picture.raw", "screen.png"}
              : std::vector<std::string>{"picture.png", "picture.raw"};
      EXPECT_EQ(files_in(result.dir), files) << environment;
    }
  }
}

}  // namespace
