/*
 * Feeds strings to the scene lexer through lexer_input: tokens_of gathers what read_token returns,
 * and the value readers are called directly once an input is set. Words are raised to upper case
 * and cut at 63 characters, and nested brace comments vanish. Blanks, line feeds, =, commas and
 * semicolons separate words, parentheses stand alone, and world.line_number counts each line feed
 * read. Failures come back through fatal_code as their codes, with 0 meaning none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/world.h"
#include "scene/lexer.h"
#include "tests/vexa/scene/scene_input.h"
#include "tests/vexa/support/expect.h"
#include "tests/vexa/support/support.h"

namespace {

using tokens = std::vector<std::string>;

struct token_case {
  const char* what;
  std::string input;
  tokens expected;
};

// Seventy characters is more than a token's 63, so the word comes back as 63 and 7.
const std::string seventy(70, 'W');

// A comment joins the text on both sides into one word, even with a blank right after it. An empty
// token appears when the input ends after a separator or a parenthesis, but not after a bare word.
std::vector<token_case> token_cases() {
  return {
      {"nested comment", "{ one { two } three } SPHERE", {"SPHERE"}},
      {"comment inside a word", "AB{note}CD", {"ABCD"}},
      {"blank after an inner comment", "AB{note} CD", {"ABCD"}},
      {"blanks around a comment", "AB {note} CD", {"AB", "CD"}},
      {"tab is a word character", "AB\tCD", {"AB\tCD"}},
      {"form feed is a word character", "A\fB", {"A\fB"}},
      {"long word is split", seventy, {std::string(63, 'W'), std::string(7, 'W')}},
      {"parentheses stand alone", "POS(1,2,3)", {"POS", "(", "1", "2", "3", ")", ""}},
      {"parenthesis after a word", "AB(CD", {"AB", "(", "CD"}},
      {"two parentheses", "((", {"(", "(", ""}},
      {"separators", "XRES = 640;", {"XRES", "640", ""}},
      {"separators without blanks", "XRES,640;YRES=2", {"XRES", "640", "YRES", "2"}},
      {"lower case is raised", "Sphere radius", {"SPHERE", "RADIUS"}},
      {"other bytes kept", "a_b-1.5e3}x", {"A_B-1.5E3}X"}},
      {"last word without line feed", "SPHERE", {"SPHERE"}},
      {"last word with line feed", "SPHERE\n", {"SPHERE", ""}},
      {"carriage returns dropped", "A\r\nB\r\n", {"A", "B", ""}},
      {"carriage return inside a word", "A\rB", {"AB"}},
      {"ctrl-z ends the input", "A B\x1a C D\n", {"A", "B"}},
      {"ctrl-z between words", "A \x1a B", {"A", ""}},
      {"unterminated comment", "A {B C", {"A", ""}},
      {"comment at the end", "A {B}", {"A", ""}},
      {"empty input", "", {""}},
      {"only blanks", " \n ,;= ", {""}},
      {"stray closing brace is a character", "}", {"}"}},
      {"nul ends the text of a word", std::string("AB\0CD EF", 8), {"AB", "EF"}},
      // The nul still takes one of the 63 places.
      {"nul counts toward the length",
       std::string(62, 'Q') + std::string(1, '\0') + "XY",
       {std::string(62, 'Q'), "XY"}},
  };
}

TEST(Lexer, Tokens) {
  for (const token_case& c : token_cases()) {
    EXPECT_EQ(tokens_of(c.input), c.expected) << c.what;
  }
}

TEST(Lexer, CountsLinesWhereverTheyStand) {
  lexer_input input("A\nB {x\ny\n}\nC\n\n");
  char token[TOKEN_SIZE];
  read_token(token);  // the line feed ending A is consumed with it
  EXPECT_EQ(world.line_number, 2);
  read_token(token);  // B ends at its blank
  EXPECT_STREQ(token, "B");
  EXPECT_EQ(world.line_number, 2);
  read_token(token);  // the comment's two line feeds, the one after it, the one ending C
  EXPECT_STREQ(token, "C");
  EXPECT_EQ(world.line_number, 6);
  read_token(token);
  EXPECT_STREQ(token, "");
  EXPECT_EQ(world.line_number, 7);
  EXPECT_TRUE(at_end_of_input());
}

// A parenthesis is returned at once, so the line feed after it is still unread.
TEST(Lexer, ParenthesisDoesNotConsumeWhatFollows) {
  lexer_input input(")\nX");
  char token[TOKEN_SIZE];
  read_token(token);
  EXPECT_STREQ(token, ")");
  EXPECT_EQ(world.line_number, 1);
}

TEST(Lexer, FullWordLeavesItsLineFeed) {
  // A word of 63 characters is complete before the blank after it is read.
  lexer_input input(std::string(63, 'L') + "\nX\n");
  char token[TOKEN_SIZE];
  read_token(token);
  EXPECT_EQ(std::string(token), std::string(63, 'L'));
  EXPECT_EQ(world.line_number, 1);
  read_token(token);
  EXPECT_STREQ(token, "X");
  // This read takes the line feed left after the long word and the one ending X.
  EXPECT_EQ(world.line_number, 3);
}

// Once the input is used up, every further read gives an empty token and the end state holds.
TEST(Lexer, EndOfInputStays) {
  lexer_input input("ONE");
  char token[TOKEN_SIZE];
  EXPECT_FALSE(at_end_of_input());
  read_token(token);
  EXPECT_STREQ(token, "ONE");
  EXPECT_TRUE(at_end_of_input());
  for (int i = 0; i < 3; ++i) {
    read_token(token);
    EXPECT_STREQ(token, "");
    EXPECT_TRUE(at_end_of_input());
  }
}

TEST(Lexer, DeepCommentNesting) {
  // Far more opening braces than a recursive reader could take.
  const int depth = 1000000;
  const std::string text = std::string(depth, '{') + std::string(depth, '}') + " END";
  EXPECT_EQ(tokens_of(text), tokens{"END"});
}

// map_char turns a line feed into a blank and counts it, and turns =, comma and semicolon into
// blanks without counting. Other bytes, lower case included, pass through, so raising case happens
// elsewhere.
TEST(Lexer, MapChar) {
  world.line_number = 7;
  EXPECT_EQ(map_char('\n'), ' ');
  EXPECT_EQ(world.line_number, 8);
  for (int c : std::initializer_list<int>{'=', ',', ';'}) EXPECT_EQ(map_char(c), ' ');
  for (int c : std::initializer_list<int>{'\t', '\f', 'a', '(', '{'}) EXPECT_EQ(map_char(c), c);
  EXPECT_EQ(world.line_number, 8);
}

struct float_case {
  std::string input;
  float expected;
};

// read_float takes the longest numeric prefix and ignores what follows, so "-7.5XYZ" gives -7.5.
// Text with no number, ")" included, gives 0. Hexadecimal, NAN and overflow to infinity are read
// too.
TEST(ValueReaders, ReadFloat) {
  // clang-format off
  const std::vector<float_case> cases = {
      {"1", 1.0f},           {"-2.5", -2.5f},      {"1E3", 1000.0f},  {"1e-2", 0.01f},
      {"0.1", 0.1f},         {"ABC", 0.0f},        {"-7.5XYZ", -7.5f}, {"0X10", 16.0f},
      {".5", 0.5f},          {"\t5", 5.0f},        {")", 0.0f},       {"", 0.0f},
      {"1e400", std::numeric_limits<float>::infinity()},
      {"3.4028235e38", std::numeric_limits<float>::max()},
      // The double nearest the text, then the float nearest that double.
      {"0.30000001192092896", 0.3f},
  };
  // clang-format on
  for (const float_case& c : cases) {
    lexer_input input(c.input);
    EXPECT_EQ(read_float(), c.expected) << c.input;
  }
  lexer_input nan_input("NAN");
  EXPECT_TRUE(std::isnan(read_float()));
}

// check_nonneg fails with 1502 on a negative or NaN. check_unit fails with 1501 outside 0 to 1 or
// on NaN. Each returns the value as a float when it passes.
TEST(ValueReaders, ChecksOfRange) {
  EXPECT_EQ(check_nonneg(0.0), 0.0f);
  EXPECT_EQ(check_nonneg(-0.0), 0.0f);
  EXPECT_EQ(check_nonneg(2.5), 2.5f);
  EXPECT_EQ(fatal_code([] { check_nonneg(-1e-3); }), 1502);
  EXPECT_EQ(fatal_code([] { check_nonneg(std::nan("")); }), 1502);
  // Rounded to float before the check: a tiny negative becomes -0.0.
  EXPECT_EQ(fatal_code([] { check_nonneg(-1e-50); }), 0);

  EXPECT_EQ(check_unit(0.0), 0.0f);
  EXPECT_EQ(check_unit(1.0), 1.0f);
  EXPECT_EQ(fatal_code([] { check_unit(1.0001); }), 1501);
  EXPECT_EQ(fatal_code([] { check_unit(-0.5); }), 1501);
  EXPECT_EQ(fatal_code([] { check_unit(std::nan("")); }), 1501);
  EXPECT_EQ(fatal_code([] { check_unit(1.00000001); }), 0);  // rounds to 1.0f
}

// A color value is checked against the unit range, then multiplied by 63 and truncated: 0.5 gives
// 31.5, so 31, and 0.999 gives 62.937, so 62.
TEST(ValueReaders, ColorValue) {
  const std::vector<std::pair<std::string, int>> cases = {{"1.0", 63}, {"0.5", 31}, {"0.999", 62},
                                                          {"0", 0},    {"1", 63},   {"X", 0}};
  for (const auto& [text, expected] : cases) {
    lexer_input input(text);
    EXPECT_EQ(read_color_value(), expected) << text;
  }
  lexer_input input("1.0001");
  EXPECT_EQ(fatal_code([] { read_color_value(); }), 1501);
}

// read_vector wants an opening parenthesis, three numbers and a closing parenthesis. A missing
// opening one fails with 1504, and a wrong closing token with 1505.
TEST(ValueReaders, Vector) {
  {
    lexer_input input("(1,2,3)");
    vector v{};
    read_vector(v);
    expect_vector(v, 1, 2, 3);
  }
  {
    // The closing parenthesis is read as the third component.
    lexer_input input("(1 2) RADIUS");
    vector v{9.0f, 9.0f, 9.0f};
    EXPECT_EQ(fatal_code([&] { read_vector(v); }), 1505);
    EXPECT_EQ(v.z, 0.0f);
  }
  {
    lexer_input input("1 2 3)");
    vector v{};
    EXPECT_EQ(fatal_code([&] { read_vector(v); }), 1504);
  }
}

// Each component is a color value, so 1 and 0.5 become 63 and 31. A fourth number gives 1506,
// where a vector gives 1505.
TEST(ValueReaders, ColorTriple) {
  {
    lexer_input input("( 1, 0.5, 0 )");
    color_triple c{};
    read_color_triple(c);
    expect_triple(c, 63, 31, 0);
  }
  const std::vector<std::pair<std::string, int>> failures = {
      {"( 1 1 1 1 )", 1506}, {"1 1 1", 1504}, {"( 1 2 0 )", 1501}, {"( 0 0 -1 )", 1501}};
  for (const auto& [text, code] : failures) {
    lexer_input input(text);
    color_triple c{};
    EXPECT_EQ(fatal_code([&] { read_color_triple(c); }), code) << text;
  }
}

TEST(ValueReaders, NameAndParentheses) {
  {
    lexer_input input("checker.raw rest");
    EXPECT_STREQ(read_name(), "CHECKER.RAW");
  }
  {
    // expect_lparen takes the "(" without a failure. is_rparen reads one token, whatever it is,
    // and reports whether it was ")".
    lexer_input input("( ) x");
    EXPECT_EQ(fatal_code([] { expect_lparen(); }), 0);
    EXPECT_TRUE(is_rparen());
    EXPECT_FALSE(is_rparen());  // consumes X either way
    EXPECT_TRUE(at_end_of_input());
  }
  {
    lexer_input input("X");
    EXPECT_EQ(fatal_code([] { expect_lparen(); }), 1504);
  }
}

}  // namespace
