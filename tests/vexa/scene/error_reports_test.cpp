/*
 * Runs the whole program on scenes that fail while being read, and pins three results. Standard
 * output must be the start-up banner, the input line number and the fatal error text. Standard
 * error must be the same report on one line, and the status must be 1. The cases walk through the
 * reader's error codes, including how line endings and the end of input move the reported line.
 * The last test shows that an error found after reading names no line in either stream.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vexa/support/support.h"

namespace {

// Printed first on every run, before any scene is read.
const std::string start_up =
    "vexa ray tracer 1.0\n"
    "  -  Raw image file size at 640x480 approx. 1mb\n"
    "  -  Command line:   vexa.exe < file.vexa\n"
    "  -  20Mhz 386 w/387 takes approx. 20 min. to create data file\n"
    "\n>> Using 80x87 co-processor\n";

struct report_case {
  std::string scene;
  int line;
  int code;
  const char* text;
};

std::string expected_report(const report_case& c) {
  return start_up + "\nInput line number " + std::to_string(c.line) + "\n\nFatal error code " +
         std::to_string(c.code) + ": " + c.text;
}

// The same report in one line on standard error.
std::string expected_error_line(const report_case& c) {
  // Every case text must end in a newline. substr drops it so that the input line can follow on
  // the same line.
  const std::string text = c.text;
  return "vexa: fatal error code " + std::to_string(c.code) + ": " +
         text.substr(0, text.size() - 1) + " (input line " + std::to_string(c.line) + ")\n";
}

std::vector<report_case> report_cases() {
  const std::string ball = "SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n";
  std::string too_deep;
  // 1001 nested BEGIN_BBOX, deeper than the reader accepts, gives code 208.
  for (int i = 0; i < 1001; ++i) too_deep += "BEGIN_BBOX ";
  return {
      {"", 1, 201, "illegal object type\n"},
      {"FOO\n", 2, 207, "syntax error\n"},
      {"FOO\r\n", 2, 207, "syntax error\n"},
      {"FOO", 1, 201, "illegal object type\n"},
      {"FOO\x1a\nBAR\n", 1, 201, "illegal object type\n"},
      {"{ a\nb }\n\nFOO BAR\n", 4, 207, "syntax error\n"},
      {"END_BBOX\n", 2, 206, "syntax error\n"},
      {"END_INSTANCES", 1, 205, "syntax error\n"},
      {too_deep, 1, 208, "syntax error\n"},
      {"SPHERE ( RADIUS 5 )\n", 1, 212, "too few parameters\n"},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 5 V1 ( 1 0 0 ) )", 1, 211, "undefined parameter\n"},
      {"\n\nSPHERE ( POS ( 0 0 0 ) RADIUS -1\n)", 4, 1502, "parameter should be >= 0\n"},
      {"SPHERE ( POS ( 0 0 ) RADIUS 1 )", 1, 1505, "illegal vector structure\n"},
      {"SPHERE\nPOS", 2, 1504, "left paren expected\n"},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 AMB ( 1 1 1.5 ) )", 1, 1501, "illegal color_info value\n"},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 DIFF ( 1 1 1 1 ) )", 1, 1506, "illegal color triple\n"},
      {"SPHERE ( POS ( 0 0 0 ) RADIUS 1 PATTERN NOPE )", 1, 1101, "pattern not found\n"},
      {"TRIANGLE ( POS ( 0 0 0 ) V1 ( 1 0 0 ) )", 1, 220, "too few parameters\n"},
      {"RING ( POS ( 0 0 0 ) NAME R )", 1, 225, "too few parameters\n"},
      {"PARALLELOGRAM ( RADIUS 1 )", 1, 227, "undefined parameter\n"},
      {"QUADRATIC ( POS ( 0 0 0 ) A 1 B 1 C 1 )\n", 1, 231, "too few parameters\n"},
      {"DEFAULT ( AMB ( 0.5, 0.5, 0.5 )\n", 2, 209, "undefined parameter\n"},
      {"LAMP ( POS ( 0 0 0 ) RADIUS 1 )\n", 1, 241, "programmer confusion error\n"},
      {"LAMP ( POS ( 0 0 0 ) SIZE 1 )\n", 1, 214, "undefined parameter\n"},
      {"OBSERVER ( POS ( 0 0 0 ) )", 1, 217, "too few parameters\n"},
      {"OBSERVER ( POS ( 0 0 0 ) DIFF ( 1 1 1 ) )", 1, 216, "undefined parameter\n"},
      {"SKY ( COLOR ( 1 1 1 ) )", 1, 222, "undefined parameter\n"},
      {"XRES 32768\n" + ball, 2, 242, "illegal parameter\n"},
      {"YRES -5\n", 2, 1502, "parameter should be >= 0\n"},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 )\n", 1, 1110, "too few parameters\n"},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT ( 0 0 0 ) ) )", 1, 1106,
       "right paren expected\n"},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 POLYGON ( POINT ( 0 0 ) ) )", 1, 1108,
       "too few parameters\n"},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 CIRCLE ( R 1 ) )", 1, 1102, "undefined parameter\n"},
      {"PATTERN ( NAME P X_SIZE 1 Y_SIZE 1 RECTANGLE ( START_X 0 ) )", 1, 1105,
       "too few parameters\n"},
      {"PATTERN ( NAME P SIZE 1 )", 1, 1109, "undefined parameter\n"},
      {"INSTANCE_OF ( NAME TREE )\n", 1, 1204, "too few parameters\n"},
      {"INSTANCE_OF ( POS ( 0 0 0 ) NAME NOSUCH )\n", 1, 1205, "undefined name\n"},
      {"INSTANCE_OF ( NAME TREE AT ( 0 0 0 ) )\n", 1, 1203, "undefined parameter\n"},
  };
}

TEST(ErrorReports, WholeProgram) {
  for (const report_case& c : report_cases()) {
    const run_result r = run_vexa(c.scene);
    EXPECT_EQ(r.out, expected_report(c)) << c.scene;
    EXPECT_EQ(r.status, 1) << c.scene;
    EXPECT_EQ(r.err, expected_error_line(c)) << c.scene;
  }
}

TEST(ErrorReports, AfterReadingNoLineNumber) {
  // FILE_NAME and a sphere parse cleanly. The missing observer is found only after input closes,
  // so the report has no input line number and the error line has no parenthesis.
  const run_result r = run_vexa("FILE_NAME x.raw SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n");
  EXPECT_EQ(r.out, start_up +
                       "  >>>> Image size:  640 wide  by  480 tall\n"
                       "\nStandard In has been closed\n"
                       "\nFatal error code 1: no observer defined\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "vexa: fatal error code 1: no observer defined\n");
}

}  // namespace
