#include "scene/parameter_list.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/vexa/scene/scene_input.h"
#include "tests/vexa/support/world_test.h"

namespace {

using ParameterListTest = world_test<>;

// A list of one command's own making: SIZE (a number), AT or WHERE (a
// vector), FLAG (no value), the attributes when with_attributes.
struct list_result {
  int code = 0;  // fatal error code, 0 when the list was read
  float size = 0.0f;
  bool has_size = false;
  vector at{0.0f, 0.0f, 0.0f};
  int flags = 0;
  color_info cinfo{};
};

list_result read_list(const std::string& text, bool with_attributes) {
  list_result r;
  lexer_input input(text);
  r.code = fatal_code([&] {
    read_parameter_list({4242,
                         with_attributes ? &r.cinfo : nullptr,
                         {
                             number_parameter("SIZE", r.size, &r.has_size),
                             vector_parameter({"AT", "WHERE"}, r.at),
                             {{"FLAG"}, [&r] { ++r.flags; }},
                         }});
  });
  return r;
}

TEST_F(ParameterListTest, WordsInAnyOrderTheLastValueWins) {
  const list_result r =
      read_list("( FLAG SIZE 2 WHERE ( 1 2 3 ) size 5 FLAG AT ( 4 5 6 ) )", false);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.size, 5.0f);
  EXPECT_TRUE(r.has_size);
  EXPECT_EQ(r.at.x, 4.0f);
  EXPECT_EQ(r.at.z, 6.0f);
  EXPECT_EQ(r.flags, 2);
}

TEST_F(ParameterListTest, ListEndsAtTheClosingParenthesis) {
  lexer_input input("( SIZE 1 ) SIZE");
  float size = 0.0f;
  read_parameter_list({1, nullptr, {number_parameter("SIZE", size)}});
  char token[TOKEN_SIZE];
  read_token(token);
  EXPECT_STREQ(token, "SIZE");  // left for the caller
  EXPECT_EQ(size, 1.0f);
}

TEST_F(ParameterListTest, AttributesOnlyWhereTheCommandTakesThem) {
  const list_result with = read_list("( AMB ( 1 0 0 ) SIZE 3 )", true);
  EXPECT_EQ(with.code, 0);
  EXPECT_EQ(with.cinfo.amb.red, 63);
  EXPECT_EQ(read_list("( AMB ( 1 0 0 ) )", false).code, 4242);
}

TEST_F(ParameterListTest, Failures) {
  struct failure_case {
    const char* text;
    int code;
  };
  const failure_case cases[] = {
      {"( SIZE 1 COLOUR )", 4242},   // a word the command does not accept
      {"( SIZE 1 ", 4242},           // cut off: the empty last token
      {"SIZE 1 )", 1504},            // no opening parenthesis
      {"( AT ( 1 2 3 4 ) )", 1505},  // a value is checked by its own reader
  };
  for (const failure_case& c : cases) {
    SCOPED_TRACE(c.text);
    const list_result r = read_list(c.text, false);
    EXPECT_EQ(r.code, c.code);
  }
}

TEST_F(ParameterListTest, EndOfInputWhileReadingTheLastValueEndsTheList) {
  const list_result r = read_list("( SIZE 7", false);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.size, 7.0f);
}

}  // namespace
