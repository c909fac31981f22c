/*
 * Reads a parenthesised parameter list by trying each token first against the surface attributes,
 * then against the command's parameter table, and ending at ")". The factory functions build table
 * entries whose reader lambdas hold references to the caller's variables and to its given flags,
 * so a table is used only while those variables are alive.
 */
#include "scene/parameter_list.h"

#include "core/fatal_error.h"
#include "scene/attributes.h"
#include "scene/lexer.h"

namespace {

bool names(const parameter& p, const char* token) {
  for (const char* word : p.words) {
    // Null slots of the four spellings are skipped.
    if (word != nullptr && token_is(token, word)) return true;
  }
  return false;
}

void mark(bool* given) {
  if (given != nullptr) *given = true;
}

}  // namespace

// The first entry whose spelling matches wins.
bool read_parameter(const char* token, const std::vector<parameter>& parameters) {
  for (const parameter& p : parameters) {
    if (names(p, token)) {
      p.read();
      return true;
    }
  }
  return false;
}

// Attributes are tried before the command's own words, so an own parameter spelled like an
// attribute would never be read.
void read_parameter_list(const parameter_list& list) {
  expect_lparen();
  char token[TOKEN_SIZE];
  while (!at_end_of_input()) {
    read_token(token);
    if (list.attributes != nullptr && parse_attribute(token, *list.attributes)) continue;
    if (read_parameter(token, list.parameters)) continue;
    if (token_is(token, ")")) break;
    // A word that matches nothing and is not ")" ends the program with message 11 and the
    // command's code.
    fatal_error(11, list.unknown_code);
  }
}

parameter number_parameter(const char* word, float& value, bool* given) {
  return {{word}, [&value, given] {
            value = read_float();
            mark(given);
          }};
}

// A negative value ends the program with message 15, code 1502, before anything is stored.
parameter nonneg_parameter(const char* word, float& value, bool* given) {
  return {{word}, [&value, given] {
            value = check_nonneg(read_float());
            mark(given);
          }};
}

parameter vector_parameter(const parameter_words& words, vector& value, bool* given) {
  return {words, [&value, given] {
            read_vector(value);
            mark(given);
          }};
}

// Has no given flag, so a color parameter cannot be required.
parameter color_parameter(const parameter_words& words, color_triple& value) {
  return {words, [&value] { read_color_triple(value); }};
}

parameter name_parameter(const char* word, const char*& value, bool* given) {
  return {{word}, [&value, given] {
            value = read_name();
            mark(given);
          }};
}
