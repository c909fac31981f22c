/*
 * Turns the scene stream into upper-case tokens and typed values. next_char delivers one character
 * at a time, with one character of pushback, and drops carriage returns; read_token splits on
 * blanks and parentheses and skips brace comments; the value readers build on read_token and end
 * the program through fatal_error on malformed input. All state lives in one file-scope
 * lexer_state, so lexer_open must be called before reading and only one scene is read at a time.
 */
#include "scene/lexer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/world.h"

namespace {

constexpr int CTRL_Z = 26;
// A value no character or EOF takes, marking the pushback slot as empty.
constexpr int NO_PUSHBACK = -2;
constexpr int MAX_TOKEN_LENGTH = TOKEN_SIZE - 1;

struct lexer_state {
  std::FILE* in = nullptr;
  int pushback = NO_PUSHBACK;
  // True until lexer_open gets a stream, so reading before that gives EOF.
  bool end_of_input = true;
};

lexer_state lexer;

// One character of the scene, or EOF. Carriage returns never reach the
// lexer, and a Ctrl-Z ends the input for good.
int next_char() {
  if (lexer.pushback != NO_PUSHBACK) {
    const int c = lexer.pushback;
    lexer.pushback = NO_PUSHBACK;
    return c;
  }
  if (lexer.end_of_input) return EOF;
  // Only the reading thread touches the stream: no lock per character.
  int c = getc_unlocked(lexer.in);
  while (c == '\r') c = getc_unlocked(lexer.in);
  if (c == EOF || c == CTRL_Z) {
    lexer.end_of_input = true;
    return EOF;
  }
  return c;
}

void push_back(int c) { lexer.pushback = c; }

int to_upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

}  // namespace

void lexer_open(std::FILE* in) {
  lexer.in = in;
  lexer.pushback = NO_PUSHBACK;
  lexer.end_of_input = (in == nullptr);
}

int map_char(int c) {
  // The count stops at the int32 maximum instead of overflowing.
  if (c == '\n' && world.line_number < std::numeric_limits<int32_t>::max()) ++world.line_number;
  // Treating '=', ',' and ';' as blanks lets "RADIUS = 3," read the same as "RADIUS 3".
  if (c == '\n' || c == '=' || c == ',' || c == ';') return ' ';
  return c;
}

void skip_blanks() {
  while (!lexer.end_of_input) {
    const int c = next_char();
    if (c == EOF) return;
    if (map_char(c) != ' ') {
      // Only a non-blank character is pushed back, so a newline is never counted twice.
      push_back(c);
      return;
    }
  }
}

void skip_comment() {
  // Comments nest; a depth count instead of recursion keeps a long run of
  // opening braces from exhausting the stack.
  uint64_t depth = 1;
  while (depth > 0) {
    const int c = map_char(next_char());
    // A comment still open at end of input just ends there.
    if (c == EOF) return;
    if (c == '{') ++depth;
    if (c == '}') --depth;
  }
}

void read_token(char* token) {
  int length = 0;
  skip_blanks();
  for (;;) {
    // Stopping at 63 characters keeps the terminator inside TOKEN_SIZE; any further characters
    // stay in the input for the next token.
    if (lexer.end_of_input || length == MAX_TOKEN_LENGTH) break;
    const int c = next_char();
    if (c == EOF) break;
    const int mapped = to_upper(map_char(c));
    if (mapped == ' ') break;
    if (mapped == '(' || mapped == ')') {
      // A parenthesis is a token on its own: it ends a word that is in progress and is pushed back
      // to be read next.
      if (length == 0) {
        token[length++] = static_cast<char>(mapped);
      } else {
        push_back(mapped);
      }
      break;
    }
    // After a comment the loop goes on, so a comment inside a word does not split it.
    if (mapped == '{') {
      skip_comment();
      skip_blanks();
      continue;
    }
    token[length++] = static_cast<char>(mapped);
  }
  token[length] = '\0';
}

bool at_end_of_input() { return lexer.end_of_input; }

float read_float() {
  char token[TOKEN_SIZE];
  read_token(token);
  // strtod gives 0 for a token that is not a number, including the empty token read at end of
  // input.
  return static_cast<float>(std::strtod(token, nullptr));
}

float check_nonneg(double value) {
  const float f = static_cast<float>(value);
  // Written as !(f >= 0) so that NaN is refused as well.
  if (!(f >= 0.0f)) fatal_error(15, 1502);
  return f;
}

float check_unit(double value) {
  const float f = static_cast<float>(value);
  if (!(f >= 0.0f && f <= 1.0f)) fatal_error(14, 1501);
  return f;
}

int16_t read_color_value() {
  const float f = check_unit(read_float());
  // 1.0 gives 63, and 0.5 gives 31.5 before trunc_to_int16.
  return trunc_to_int16(static_cast<double>(f) * 63.0);
}

char* read_name() {
  char token[TOKEN_SIZE];
  read_token(token);
  // The token is on the stack, so the name is kept as a heap copy.
  return heap_copy_name(token);
}

void expect_lparen() {
  char token[TOKEN_SIZE];
  read_token(token);
  if (!token_is(token, "(")) fatal_error(18, 1504);
}

// Consumes the token whether or not it is ")".
bool is_rparen() {
  char token[TOKEN_SIZE];
  read_token(token);
  return token_is(token, ")");
}

void read_vector(vector& v) {
  expect_lparen();
  v.x = read_float();
  v.y = read_float();
  v.z = read_float();
  if (!is_rparen()) fatal_error(20, 1505);
}

void read_color_triple(color_triple& c) {
  expect_lparen();
  c.red = read_color_value();
  c.green = read_color_value();
  c.blue = read_color_value();
  if (!is_rparen()) fatal_error(21, 1506);
}

bool token_is(const char* token, const char* keyword) { return std::strcmp(token, keyword) == 0; }
