/*
 * Runs the rawview binary on generated RAW pictures and checks its messages, exit status and the
 * PNG of the screen it saves. Cases cover faulty and cut-short files, widths that select no mode,
 * the 640 and 800 modes whose rows cross a 64 KiB bank, rows past the mode's height, and palette
 * exhaustion. They also cover command-line errors, closed standard input and a standard output
 * that cannot be written. The sizes used below show the layout: a 4-byte header, then records of a
 * 2-byte number followed by width red, width green and width blue bytes.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/viewer/viewer_test_support.h"
#include "viewer/font8x8.h"

namespace {

using colour = std::array<std::uint8_t, 3>;
const colour black{0, 0, 0};

// Every pixel of rows [top, bottom) of the PNG shows the colour.
void expect_rows(const rgb_image& image, int top, int bottom, const colour& expected) {
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // ASSERT returns from the helper at the first wrong pixel, so one bad region gives a single
      // failure.
      ASSERT_EQ(png_pixel(image, x, y), expected) << "(" << x << ", " << y << ")";
    }
  }
}

rgb_image screen_of(const viewer_result& result) {
  rgb_image image;
  // EXPECT is used because gtest's ASSERT macros need a void function; on failure the caller gets
  // an empty image.
  EXPECT_TRUE(read_png(result.png_path, image)) << "no 8-bit RGB PNG at " << result.png_path;
  return image;
}

struct run_case {
  const char* what;
  std::vector<std::uint8_t> file;
  std::string out;
  int status;
  std::string err{};
};

// These cut-short notices go to standard error, and the run still exits 0.
const std::string cut_header = "rawview: picture.raw ends inside its header\n";
const std::string cut_record = "rawview: picture.raw ends inside a record\n";

// Gives the first records rows, numbered from 0, all of one flat colour.
raw_picture flat_picture(std::int16_t width, std::int16_t height, int records, const colour& c) {
  raw_picture picture(width, height);
  for (int y = 0; y < records; ++y)
    picture.flat_record(static_cast<std::int16_t>(y), c[0], c[1], c[2]);
  return picture;
}

TEST(RawviewRun, MessagesAndExitStatus) {
  raw_picture two_rows = flat_picture(320, 2, 2, {10, 20, 30});
  // Record 3 in a three-line picture makes the file faulty.
  raw_picture beyond = flat_picture(320, 3, 2, {10, 20, 30});
  beyond.flat_record(3, 40, 40, 40).flat_record(0, 50, 50, 50);
  raw_picture cut_number = flat_picture(320, 2, 1, {10, 20, 30});
  cut_number.bytes.push_back(5);  // a lone byte: scanline 5 of a 2-line picture
  raw_picture odd_width = flat_picture(100, 4, 1, {10, 20, 30});
  // Width 321, one past 320, also selects no mode, even with an all-black record.
  raw_picture odd_width_dark = flat_picture(321, 4, 1, {0, 0, 0});
  raw_picture negative_width(-320, 200);
  // A 4-byte header plus two zero-filled records of 2 + 3 * 320 = 962 bytes. The negative width is
  // refused before any header lines are printed.
  negative_width.bytes.resize(4 + 2 * 962, 0);
  raw_picture negative_height(320, -1);
  // With width 0, each record holds only its number.
  raw_picture empty_width = flat_picture(0, 3, 3, {});
  // 300 rows, more than the 200 the 320-wide mode shows.
  raw_picture tall = flat_picture(320, 300, 300, {10, 20, 30});

  // The short headers show that missing header bytes read as zero. 0x40 alone gives width 64 and
  // height 0, while 0x40 0x01 0x02 gives width 0x0140 = 320 and height 2. Widths 640 and 800 add
  // the designer warning.
  const std::vector<run_case> cases = {
      {"flat 320", two_rows.bytes, header_lines(320, 2) + report_lines(2), 0, advice_note(2)},
      {"header only", raw_picture(320, 200).bytes, header_lines(320, 200) + report_lines(1), 0,
       advice_note(1)},
      {"640 wide", flat_picture(640, 1, 1, {10, 20, 30}).bytes,
       header_lines(640, 1) + designer_warning() + report_lines(2), 0, advice_note(2)},
      {"800 wide", flat_picture(800, 1, 1, {10, 20, 30}).bytes,
       header_lines(800, 1) + designer_warning() + report_lines(2), 0, advice_note(2)},
      {"scanline not below height", beyond.bytes, header_lines(320, 3) + "Faulty data file.\n", 1},
      {"cut short scanline number", cut_number.bytes, header_lines(320, 2) + "Faulty data file.\n",
       1},
      {"negative width", negative_width.bytes, "Faulty data file.\n", 1},
      {"negative height", negative_height.bytes, "Faulty data file.\n", 1},
      {"one byte header",
       {0x40},
       header_lines(64, 0) + report_lines(1),
       0,
       cut_header + advice_note(1)},
      {"three byte header",
       {0x40, 0x01, 0x02},
       header_lines(320, 2) + report_lines(1),
       0,
       cut_header + advice_note(1)},
      {"empty file", {}, header_lines(0, 0) + report_lines(1), 0, cut_header + advice_note(1)},
      {"width of no mode", odd_width.bytes, header_lines(100, 4) + "graphics not initialized\n",
       255},
      {"width of no mode, black", odd_width_dark.bytes,
       header_lines(321, 4) + "graphics not initialized\n", 255},
      {"width 0", empty_width.bytes, header_lines(0, 3) + report_lines(1), 0, advice_note(1)},
      {"taller than the mode", tall.bytes, header_lines(320, 300) + report_lines(2), 0,
       advice_note(2)},
  };
  for (const run_case& c : cases) {
    const viewer_result result = run_viewer(c.file);
    EXPECT_EQ(result.out, c.out) << c.what;
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.err, c.err) << c.what;
  }
}

// Argument and open errors exit 1 with the usage or open message at the end of standard output,
// and no PNG is written.
TEST(RawviewRun, CommandLineErrors) {
  const std::string usage_end = " filename.RAW\n";
  struct argument_case {
    std::string arguments;
    std::string expected_tail;
  };
  const std::vector<argument_case> cases = {
      {"", usage_end},
      {"a.raw b.raw", usage_end},
      {"--png out.png", usage_end},
      {"missing.raw", "Couldn't open file missing.raw\n"},
      {"--png out.png missing.raw", "Couldn't open file missing.raw\n"},
      {".", "Couldn't open file .\n"},  // a directory is no picture
  };
  for (const argument_case& c : cases) {
    const viewer_result result = run_viewer_arguments(c.arguments);
    EXPECT_EQ(result.status, 1) << c.arguments;
    ASSERT_GE(result.out.size(), c.expected_tail.size()) << c.arguments;
    EXPECT_EQ(result.out.substr(result.out.size() - c.expected_tail.size()), c.expected_tail)
        << c.arguments;
    // A usage error may print more before its usage line, but an open error prints nothing else.
    if (c.expected_tail == usage_end) {
      EXPECT_NE(result.out.find("\nUsage: " RAWVIEW_BINARY " filename.RAW\n"), std::string::npos);
    } else {
      EXPECT_EQ(result.out, c.expected_tail) << "nothing before the open error";
    }
    // A nonzero result from access means no file exists at the PNG path.
    EXPECT_NE(access(result.png_path.c_str(), F_OK), 0) << "no picture without graphics";
  }
}

TEST(RawviewScreen, PictureInTheTrueColoursAfterThePaletteLoad) {
  raw_picture picture(320, 200);
  picture.record(7,
                 {{10, 20, 30}, {25, 35, 45}, {9, 20, 30}, {15, 15, 15}, {16, 0, 0}, {63, 63, 63}});
  picture.flat_record(3, 40, 0, 20);
  const viewer_result result = run_viewer(picture.bytes);
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.out, header_lines(320, 200) + report_lines(6));
  const rgb_image screen = screen_of(result);
  ASSERT_EQ(screen.width, 320);
  ASSERT_EQ(screen.height, 200);
  // Records go to consecutive rows from the top whatever their numbers.
  const std::vector<colour> first_row = {shown(10, 20, 30), shown(10, 20, 30),
                                         shown(9, 20, 30),  black,
                                         shown(16, 0, 0),   shown(63, 63, 63)};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(png_pixel(screen, x, 0), first_row[x]) << x;
  EXPECT_EQ(png_pixel(screen, 6, 0), black) << "missing pixels of a record are 0";
  expect_rows(screen, 1, 2, shown(40, 0, 20));
  expect_rows(screen, 2, 200, black);
}

TEST(RawviewScreen, LargeModesAtFullResolution) {
  struct mode_case {
    std::int16_t width;
    int height;
  };
  // Each mode gets 110 rows cycling red 16, 32, 48. At width 640, row 102 spans offsets 65280 to
  // 65919 and so straddles the 65536 bank edge.
  for (const mode_case& c : std::vector<mode_case>{{640, 480}, {800, 600}}) {
    raw_picture picture(c.width, static_cast<std::int16_t>(c.height));
    // Enough rows to cross from the first bank into the second.
    for (int y = 0; y < 110; ++y) {
      picture.flat_record(static_cast<std::int16_t>(y),
                          static_cast<std::uint8_t>(16 + (y % 3) * 16), 0, 0);
    }
    const viewer_result result = run_viewer(picture.bytes);
    ASSERT_EQ(result.status, 0) << c.width;
    EXPECT_EQ(result.out, header_lines(c.width, c.height) + designer_warning() + report_lines(4));
    const rgb_image screen = screen_of(result);
    ASSERT_EQ(screen.width, c.width);
    ASSERT_EQ(screen.height, c.height);
    for (int y = 0; y < 110; ++y) {
      // The last column is checked in every row, so the pixel of a straddling row that lies past
      // the bank edge is covered.
      ASSERT_EQ(png_pixel(screen, c.width - 1, y),
                shown(static_cast<std::uint8_t>(16 + (y % 3) * 16), 0, 0))
          << y;
    }
    expect_rows(screen, 110, c.height, black);
  }
}

TEST(RawviewScreen, RowsBeyondTheModeAreMatchedButNotPlotted) {
  raw_picture picture = flat_picture(320, 400, 200, {10, 20, 30});
  // Rows 200 to 399 bring colours of their own, counted but not shown.
  for (int y = 200; y < 400; ++y)
    picture.flat_record(static_cast<std::int16_t>(y), 50, static_cast<std::uint8_t>(y % 2 ? 0 : 40),
                        0);
  const viewer_result result = run_viewer(picture.bytes);
  ASSERT_EQ(result.status, 0);
  // The count of 4 includes the two colours of the hidden rows.
  EXPECT_EQ(result.out, header_lines(320, 400) + report_lines(4));
  const rgb_image screen = screen_of(result);
  ASSERT_EQ(screen.height, 200);
  expect_rows(screen, 0, 200, shown(10, 20, 30));
}

TEST(RawviewScreen, RecordCutShortIsDrawnWithZerosAndIsTheLast) {
  raw_picture picture = flat_picture(320, 10, 1, {10, 20, 30});
  picture.flat_record(1, 40, 40, 40);
  // Keep the number, the red bytes and half of the green ones.
  picture.bytes.erase(picture.bytes.end() - (320 + 160), picture.bytes.end());
  const viewer_result result = run_viewer(picture.bytes);
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.out, header_lines(320, 10) + report_lines(4));
  EXPECT_EQ(result.err, cut_record + advice_note(4));
  const rgb_image screen = screen_of(result);
  expect_rows(screen, 0, 1, shown(10, 20, 30));
  for (int x = 0; x < 320; ++x) {
    // Blue is zero everywhere, and green 40 survives only in the left half, giving {40,40,0} and
    // then {40,0,0}.
    ASSERT_EQ(png_pixel(screen, x, 1), x < 160 ? shown(40, 40, 0) : shown(40, 0, 0)) << x;
  }
  expect_rows(screen, 2, 200, black);

  // A lone byte after the last whole record is a record of number 1.
  raw_picture lone = flat_picture(320, 10, 1, {10, 20, 30});
  lone.bytes.push_back(1);
  const viewer_result lone_result = run_viewer(lone.bytes);
  EXPECT_EQ(lone_result.status, 0);
  EXPECT_EQ(lone_result.out, header_lines(320, 10) + report_lines(2));
  EXPECT_EQ(lone_result.err, cut_record + advice_note(2));
  // The lone record has no colour bytes, so row 1 is drawn black.
  expect_rows(screen_of(lone_result), 1, 2, black);
}

TEST(RawviewScreen, FaultyFileLeavesThePictureInTheStartingColours) {
  // Record 1 in a one-line picture makes the file faulty after row 0 is drawn.
  raw_picture picture = flat_picture(320, 1, 1, {10, 20, 30});
  picture.flat_record(1, 10, 20, 30);
  const viewer_result result = run_viewer(picture.bytes);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, header_lines(320, 1) + "Faulty data file.\n");
  // The palette was never loaded: entry 1 still has the mode's default blue.
  expect_rows(screen_of(result), 0, 1, shown(0, 0, 42));
}

// Distinct for every k below 4096, since k / 64 and k % 64 then never repeat as a pair.
colour falling_colour(int k) {
  return {63, static_cast<std::uint8_t>(63 - k / 64), static_cast<std::uint8_t>(63 - k % 64)};
}

raw_picture falling_colours(int count) {
  raw_picture picture(320, 2);
  std::vector<colour> colours;
  for (int k = 0; k < count; ++k) colours.push_back(falling_colour(k));
  picture.record(0, colours);
  return picture;
}

TEST(RawviewScreen, TwoHundredFiftyFiveNewColoursFillThePalette) {
  const viewer_result result = run_viewer(falling_colours(255).bytes);
  EXPECT_EQ(result.status, 0);
  // 255 new colours plus the one entry counted before any record make 256.
  EXPECT_EQ(result.out, header_lines(320, 2) + report_lines(256));
  const rgb_image screen = screen_of(result);
  for (int k = 0; k < 255; ++k) {
    const colour c = falling_colour(k);
    ASSERT_EQ(png_pixel(screen, k, 0), shown(c[0], c[1], c[2])) << k;
  }
}

TEST(RawviewScreen, ExhaustedPaletteDrawsItsMessageInColour255) {
  // One more colour overflows the palette, so the run exits 1 and prints no report.
  const viewer_result result = run_viewer(falling_colours(256).bytes);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, header_lines(320, 2));
  // Also where it can be read whatever shows the screen.
  EXPECT_EQ(result.err,
            "Palette array index exceeded 256.\n"
            "rawview: the picture has more colours than 255 entries hold at tolerance 15: try a "
            "larger --tolerance, or --quantize\n");
  const rgb_image screen = screen_of(result);
  const colour last = falling_colour(254);
  const colour entry_255 = shown(last[0], last[1], last[2]);
  // Colour 254, the last one loaded, went into entry 255, and the message is drawn in that entry.
  EXPECT_EQ(png_pixel(screen, 254, 0), entry_255);
  EXPECT_EQ(png_pixel(screen, 255, 0), black) << "the 256th colour is not plotted";
  // The line feed takes one cell; 'P' follows at (10, 10).
  const std::string message = "Palette array index exceeded 256.";
  for (std::size_t i = 0; i < message.size(); ++i) {
    const auto& glyph = font8x8[message[i] - first_glyph_code];
    // Cells are 8 pixels wide from x 2; i + 1 skips the line-feed cell, so 'P' at i = 0 starts at
    // x 10.
    const int left = 2 + 8 * static_cast<int>(i + 1);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Bit 7 of each row byte is the leftmost pixel of the cell.
        const bool set = (glyph[y] & (0x80 >> x)) != 0;
        ASSERT_EQ(png_pixel(screen, left + x, 10 + y), set ? entry_255 : black)
            << message[i] << " (" << left + x << ", " << 10 + y << ")";
      }
    }
  }
  // Rows 0 and 1 carry the picture; the rows between them and the text, and every row below it,
  // must stay black.
  expect_rows(screen, 2, 10, black);
  expect_rows(screen, 18, 200, black);
}

TEST(RawviewRun, ClosedInputDoesNotWaitNorEatThePicture) {
  // Standard input closed rather than empty: the picture file must not take
  // its place, or each key wait would swallow a byte of the picture.
  raw_picture picture(320, 10);
  for (int16_t y = 0; y < 10; ++y) picture.flat_record(y, 10, 20, 30);
  // A first run provides a directory holding picture.raw, and its PNG path gives the folder.
  const std::string dir = run_viewer(picture.bytes).png_path;
  const std::string folder = dir.substr(0, dir.rfind('/'));
  // <&- closes descriptor 0 for rawview, and DISPLAY and WAYLAND_DISPLAY are removed so no window
  // is tried.
  const std::string command = "cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                              RAWVIEW_BINARY "' picture.raw <&- > closed.txt 2> closed_err.txt";
  EXPECT_EQ(std::system(command.c_str()), 0);
  const std::string out = read_text(folder + "/closed.txt");
  // Two whole report lines for 2 entries show that all ten records were read intact.
  EXPECT_EQ(out, header_lines(320, 10) + report_lines(2));
}

}  // namespace

namespace {

// Runs rawview on picture.raw in dir with standard output on the descriptor
// given; standard error goes to dir/err.txt. Returns the exit status.
int run_with_output(const std::string& dir, int output) {
  const pid_t child = fork();
  if (child == 0) {
    const int input = open("/dev/null", O_RDONLY);
    const int errors = open((dir + "/err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 126 and 127 mark setup and exec failures, apart from the 0, 1 and 255 these tests expect
    // from rawview.
    if (input < 0 || errors < 0 || chdir(dir.c_str()) != 0) _exit(126);
    // Input comes from /dev/null, output goes to the descriptor given, and errors go to err.txt.
    dup2(input, 0);
    dup2(output, 1);
    dup2(errors, 2);
    // Clearing the display variables leaves the PNG named by --png as the only output of the
    // screen.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    execl(RAWVIEW_BINARY, RAWVIEW_BINARY, "--png", "screen.png", "picture.raw",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Gives -1 when the child is ended by a signal instead of exiting.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes to /dev/full fail with ENOSPC. The failure must appear after the advice note and turn the
// status to 1.
TEST(RawviewRun, StandardOutputThatCannotBeWrittenFailsTheRun) {
  raw_picture picture = flat_picture(320, 2, 2, {10, 20, 30});
  const std::string dir = run_viewer(picture.bytes).dir;

  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_EQ(run_with_output(dir, full), 1);
  close(full);
  EXPECT_EQ(read_text(dir + "/err.txt"),
            advice_note(2) + "rawview: cannot write standard output: No space left on device\n");

  // A reader that went away: the picture is still saved, and the run fails.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // With the read end closed, writes fail with EPIPE. Expecting status 1 rules out death by
  // SIGPIPE, which run_with_output would report as -1.
  close(ends[0]);
  // Removing the earlier PNG first lets the exists check prove that this run saved it.
  std::remove((dir + "/screen.png").c_str());
  EXPECT_EQ(run_with_output(dir, ends[1]), 1);
  close(ends[1]);
  EXPECT_EQ(read_text(dir + "/err.txt"),
            advice_note(2) + "rawview: cannot write standard output: Broken pipe\n");
  EXPECT_TRUE(std::filesystem::exists(dir + "/screen.png"));
}

}  // namespace
