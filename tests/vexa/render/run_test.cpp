// Whole runs of the program: raw file bytes, standard output, exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vexa/support/support.h"

namespace {

// Checks the length first so that text.size() - tail.size() cannot wrap around when tail is the
// longer one; an empty tail always matches.
bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Counts overlapping occurrences too, because each search resumes one character past the last
// match: count_of("aaa", "aa") is 2. The tests only ask for 0 or 1 of a line that ends in a
// newline.
int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// Everything inside a sphere around the eye sees its ambient colour:
// AMB (0.2 0.4 0.6) is (12, 25, 37).
const std::string kSurrounded =
    "FILE_NAME PIC.RAW\n"
    "DEFAULT ( DITHER 0 )\n"
    "OBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n"
    "SPHERE ( POS ( 0 0 0 ) RADIUS 100 AMB ( 0.2 0.4 0.6 ) )\n";

// The raw file is a four-byte header, with width then height as two-byte little-endian numbers,
// then one record per scanline: its number in two bytes, the red bytes of every pixel, then every
// green, then every blue. Here that is 4 + 2 × (2 + 3 × 2) = 20 bytes, and all four primary rays
// hit the sphere.
TEST(RunTest, TwoByTwoPicture) {
  const run_result run = run_vexa("XRES 2 YRES 2\n" + kSurrounded);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(run.dir + "/PIC.RAW"), std::string("\x02\x00\x02\x00"
                                                         "\x00\x00\x0c\x0c\x19\x19\x25\x25"
                                                         "\x01\x00\x0c\x0c\x19\x19\x25\x25",
                                                         20));
  EXPECT_TRUE(ends_with(run.out,
                        "  >>>> Image size:  2 wide  by  2 tall\n"
                        "\nStandard In has been closed\n"
                        "Observer has been setup\n"
                        "Begin screen trace\n"
                        "Scanline #: 1\n"
                        "Screen trace complete\n"
                        "World Statistics:\n"
                        "  Objects:         1\n"
                        "  Lamps:           0\n"
                        "  Intersect tests         : 4       \n"
                        "  Total Intersections     : 4       \n"
                        "     Object intersections : 4       \n"
                        "     Bbox   intersections : 0       \n"
                        "  Rays traced             : 4       \n"
                        "     Primary              : 4       \n"
                        "     To lamps             : 0       \n"
                        "     Refl. or Trans.      : 0       \n"
                        "  Pattern match checks    : 0       \n"
                        "\n  Data sent to: PIC.RAW\n\n"))
      << run.out;
}

TEST(RunTest, PartOfThePicture) {
  // Without XRES and YRES the picture is 640 by 480, as the header shows, but only scanlines 10 to
  // 12 are traced and written.
  const run_result run = run_vexa("FIRST_SCAN 10 LAST_SCAN 12\n" + kSurrounded);
  EXPECT_EQ(run.status, 0);
  const std::string data = read_file(run.dir + "/PIC.RAW");
  // A two-byte scanline number plus 640 pixels of three bytes gives 1922 bytes per record, so the
  // file holds 4 + 3 × 1922 = 5770 bytes.
  constexpr std::size_t record = 2 + 3 * 640;
  ASSERT_EQ(data.size(), 4 + 3 * record);
  EXPECT_EQ(data.substr(0, 4), std::string("\x80\x02\xe0\x01", 4));
  EXPECT_EQ(data.substr(4, 2), std::string("\x0a\x00", 2));
  EXPECT_EQ(data.substr(4 + record, 2), std::string("\x0b\x00", 2));
  EXPECT_EQ(data.substr(4 + 2 * record, 2), std::string("\x0c\x00", 2));
  // Progress is printed for odd scanlines only, so of 10, 11 and 12 just 11 appears; 3 × 640 =
  // 1920 primary rays.
  EXPECT_EQ(count_of(run.out, "Scanline #"), 1);
  EXPECT_EQ(count_of(run.out, "Scanline #: 11\n"), 1);
  EXPECT_EQ(count_of(run.out, "     Primary              : 1920    \n"), 1);
}

TEST(RunTest, LastScanBeforeFirstWritesTheHeaderOnly) {
  // An empty range still writes the header with the full size, but it traces nothing and prints no
  // progress.
  const run_result run = run_vexa("XRES 3 YRES 9 FIRST_SCAN 5 LAST_SCAN 4\n" + kSurrounded);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(run.dir + "/PIC.RAW"), std::string("\x03\x00\x09\x00", 4));
  EXPECT_EQ(count_of(run.out, "Scanline #"), 0);
  EXPECT_EQ(count_of(run.out, "     Primary              : 0       \n"), 1);
}

TEST(RunTest, LampAtItsDistanceGivesFullLightAtTwiceHalf) {
  // One pixel, looking straight along the viewing direction at a white
  // square; the lamp stands at the eye.
  struct lamp_case {
    const char* dist;
    char level;
  };
  // With DIST 10 the square, ten units from the lamp, gets full light, 63 per channel. With DIST 5
  // it stands at twice DIST and gets 31, half of 63 rounded down.
  for (const lamp_case& c : {lamp_case{"10", 63}, lamp_case{"5", 31}}) {
    const run_result run = run_vexa(
        "FILE_NAME PIC.RAW XRES 1 YRES 1\n"
        "DEFAULT ( DITHER 0 AMB ( 0 0 0 ) )\n"
        "OBSERVER ( POS ( 0 0 -10 ) LOOKAT ( 0 0 0 ) )\n"
        "LAMP ( POS ( 0 0 -10 ) RADIUS 1 DIST " +
        std::string(c.dist) +
        " )\n"
        "PARALLELOGRAM ( POS ( -1 -1 0 ) V1 ( 2 0 0 ) V2 ( 0 2 0 ) )\n");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string pixel{c.level, c.level, c.level};
    EXPECT_EQ(read_file(run.dir + "/PIC.RAW"), std::string("\x01\x00\x01\x00\x00\x00", 6) + pixel);
    // The single hit casts exactly one ray toward the lamp.
    EXPECT_EQ(count_of(run.out, "     To lamps             : 1       \n"), 1);
  }
}

TEST(RunTest, FailureDuringTheTraceKeepsTheFinishedScanlines) {
  // Scanlines 0 to 2 see nothing; scanline 3 meets a transparent pane with
  // INDEX 0.
  const run_result run = run_vexa(
      "FILE_NAME PIC.RAW XRES 2 YRES 4 FOC_LENGTH 0.2\n"
      "OBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n"
      "PARALLELOGRAM ( POS ( -10 -10 5 ) V1 ( 20 0 0 ) V2 ( 0 9.5 0 )\n"
      "  TRANS ( 0.5 0.5 0.5 ) INDEX 0 )\n");
  // Status 1 reports the fatal error, but the three scanlines finished before it stay in the file.
  EXPECT_EQ(run.status, 1);
  std::string expected("\x02\x00\x04\x00", 4);
  // Each finished record is the scanline number, a zero high byte and six zero colour bytes,
  // because nothing is hit and no sky is defined.
  for (char y = 0; y < 3; ++y) expected += std::string{y, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(read_file(run.dir + "/PIC.RAW"), expected);
  // "Scanline #: 3" is printed before scanline 3 is traced, so the failing line still shows its
  // progress before the error.
  EXPECT_TRUE(ends_with(run.out,
                        "Begin screen trace\n"
                        "Scanline #: 1\n"
                        "Scanline #: 3\n"
                        "\nFatal error code 603: an index of refraction is 0\n"))
      << run.out;
}

TEST(RunTest, RayThroughAGlassBallAndAPane) {
  // The ray enters and leaves a glass ball, then passes an absorbing pane
  // before a white wall. Leaving the ball dims what it brought back by
  // DENSITY times the distance inside (about 2); the pane is entered, not
  // left, so its DENSITY takes nothing.
  const std::string scene =
      "FILE_NAME PIC.RAW XRES 1 YRES 1\n"
      "DEFAULT ( DITHER 0 AMB ( 0 0 0 ) )\n"
      "OBSERVER ( POS ( 0 0 -10 ) LOOKAT ( 0 0 0 ) )\n"
      "SPHERE ( POS ( 0 0 0 ) RADIUS 1 TRANS ( 1 1 1 ) INDEX 1.5 DENSITY ( 0.1 0.2 0.3 ) )\n"
      "PARALLELOGRAM ( POS ( -5 -5 3 ) V1 ( 10 0 0 ) V2 ( 0 10 0 )\n"
      "  TRANS ( 1 1 1 ) INDEX 1.2 DENSITY ( 0.5 0.5 0.5 ) )\n"
      "PARALLELOGRAM ( POS ( -50 -50 6 ) V1 ( 100 0 0 ) V2 ( 0 100 0 ) AMB ( 1 1 1 ) )\n";
  const run_result run = run_vexa(scene);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(read_file(run.dir + "/PIC.RAW"),
            std::string("\x01\x00\x01\x00\x00\x00\x33\x26\x1a", 9));
  // One secondary ray per transparent crossing: into the ball, out of it and into the pane.
  EXPECT_EQ(count_of(run.out, "     Refl. or Trans.      : 3       \n"), 1) << run.out;
}

// One scene that fails before tracing, with a label for SCOPED_TRACE.
struct setup_failure_case {
  const char* what;
  std::string scene;
  std::string tail;  // how standard output ends
};

// Each scene fails after all input is read, so no input line number is printed, the status is 1
// and PIC.RAW yields no bytes. The place of the error differs: a missing observer is reported
// right after input closes, while a missing file name fails only after the observer has been set
// up. An observer whose POS equals LOOKAT has no viewing direction and gives code 2.
TEST(RunTest, FailuresBeforeTheTraceWriteNoPicture) {
  const std::vector<setup_failure_case> cases = {
      {"no observer",
       "FILE_NAME PIC.RAW\n"
       "SPHERE ( POS ( 0 0 5 ) RADIUS 1 )\n",
       "\nStandard In has been closed\n"
       "\nFatal error code 1: no observer defined\n"},
      {"no file name",
       "OBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n"
       "SPHERE ( POS ( 0 0 5 ) RADIUS 1 )\n",
       "Observer has been setup\n"
       "\nFatal error code 804: file error\n"},
      {"observer without a viewing direction",
       "FILE_NAME PIC.RAW\n"
       "OBSERVER ( POS ( 1 2 3 ) LOOKAT ( 1 2 3 ) )\n"
       "SPHERE ( POS ( 0 0 5 ) RADIUS 1 )\n",
       "\nFatal error code 2: illegal parameter\n"},
  };
  for (const setup_failure_case& c : cases) {
    SCOPED_TRACE(c.what);
    const run_result run = run_vexa(c.scene);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(ends_with(run.out, c.tail)) << run.out;
    // The scene was read whole: the report names no input line.
    EXPECT_EQ(count_of(run.out, "Input line number"), 0);
    EXPECT_EQ(read_file(run.dir + "/PIC.RAW"), "");
  }
}

}  // namespace
