#pragma once
// The parameter list of a scene command: "(", words each followed by their
// value, ")". Every command that takes such a list reads it here; a command
// describes what it accepts as data.
#include <array>
#include <functional>
#include <vector>

#include "core/color_info.h"
#include "core/vector.h"

// The spellings of one parameter (unused places null).
using parameter_words = std::array<const char*, 4>;

inline constexpr parameter_words POSITION_WORDS = {"POS", "LOC", "POSITION", "LOCATION"};

// A parameter a command accepts and how its value is read.
struct parameter {
  parameter_words words;
  std::function<void()> read;
};

// What one command's list accepts: the surface attributes (when attributes
// is not null), then its own parameters, tried in that order. Any other word
// ends the program with message 11 ("undefined parameter") and unknown_code.
struct parameter_list {
  int unknown_code;
  color_info* attributes;
  std::vector<parameter> parameters;
};

// Reads "(" and the list up to ")" or the end of input. Parameters may
// repeat; the last value wins.
void read_parameter_list(const parameter_list& list);

// Reads the parameter the token names; false, having read nothing, when it
// names none.
bool read_parameter(const char* token, const std::vector<parameter>& parameters);

// The usual kinds of value. `given`, when not null, is set once the
// parameter has been read.
parameter number_parameter(const char* word, float& value, bool* given = nullptr);
parameter nonneg_parameter(const char* word, float& value, bool* given = nullptr);
parameter vector_parameter(const parameter_words& words, vector& value, bool* given = nullptr);
parameter color_parameter(const parameter_words& words, color_triple& value);
parameter name_parameter(const char* word, const char*& value, bool* given = nullptr);
