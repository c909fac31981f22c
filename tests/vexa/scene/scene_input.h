#pragma once
// Helpers of the scene-language tests: feed a text straight to the lexer,
// read a scene in-process and tell how it failed, and measure what was built.
#include <cstdio>
#include <string>
#include <vector>

#include "core/fatal_error.h"
#include "core/object_node.h"
#include "core/world.h"
#include "scene/lexer.h"
#include "tests/vexa/support/support.h"

// The text is the lexer's input while this object lives; the line counter
// starts at 1 as when a scene is read.
class lexer_input {
 public:
  explicit lexer_input(const std::string& text) : text_(text) {
    file_ =
        text_.empty() ? std::fopen("/dev/null", "rb") : fmemopen(text_.data(), text_.size(), "rb");
    world.line_number = 1;
    lexer_open(file_);
  }
  ~lexer_input() {
    lexer_open(nullptr);
    if (file_ != nullptr) std::fclose(file_);
  }
  lexer_input(const lexer_input&) = delete;
  lexer_input& operator=(const lexer_input&) = delete;

 private:
  std::string text_;
  std::FILE* file_;
};

// Every token read until the end of input is met, the last one included
// (empty when the input ends between tokens).
inline std::vector<std::string> tokens_of(const std::string& text) {
  lexer_input input(text);
  std::vector<std::string> tokens;
  char token[TOKEN_SIZE];
  do {
    read_token(token);
    tokens.emplace_back(token);
  } while (!at_end_of_input());
  return tokens;
}

struct scene_failure {
  int message = 0;  // 0 when the scene was read without error
  int code = 0;
  int line = 0;  // the input line the report gave
};

inline scene_failure failure_of(const std::string& scene) {
  scene_failure failure;
  try {
    load_scene(scene);
  } catch (const fatal_exit& e) {
    failure.message = e.message;
    failure.code = e.code;
    failure.line = world.line_number;
  }
  return failure;
}

// The number of nodes in a list, followed through next.
inline int list_length(const object_node* node) {
  int n = 0;
  for (; node != nullptr; node = node->next) ++n;
  return n;
}
