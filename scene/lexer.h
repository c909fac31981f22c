#pragma once
// Tokens and values of the scene language, read one character at a time
// from the scene input with one character of pushback.
#include <cstdint>
#include <cstdio>

#include "core/vector.h"

constexpr int TOKEN_SIZE = 64;  // 63 characters and the terminating zero

// Starts reading a scene from `in`: end of input cleared, pushback empty.
void lexer_open(std::FILE* in);

int map_char(int c);
void skip_blanks();
void skip_comment();
void read_token(char* token);
bool at_end_of_input();
float read_float();
float check_nonneg(double value);
float check_unit(double value);
int16_t read_color_value();
char* read_name();
void expect_lparen();
bool is_rparen();
void read_vector(vector& v);
void read_color_triple(color_triple& c);

// Whole-token comparison; tokens are upper case, so keywords match in any case.
bool token_is(const char* token, const char* keyword);
