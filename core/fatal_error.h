#pragma once
// The renderer's one failure path: the run ends with the error report on
// standard output and exit status 1.
#include <cstdint>
#include <string>

// Thrown by fatal_error, which prints nothing: a worker thread must not
// report before the scanlines ahead of its failure are written. The program
// entry catches it and prints the report. Tests catch it to read the error
// code.
struct fatal_exit {
  int message;
  int code;
  int32_t line_number;  // input line when raised while reading, else -1
};

[[noreturn]] void fatal_error(int message, int code);

// The report's text: the input line while the scene is read, then the code
// and the message.
std::string fatal_report(const fatal_exit& failure);

// The report on standard output, then one line naming the failure on
// standard error.
void print_fatal_report(const fatal_exit& failure);

// The text of a message number, "programmer stupidity error\n" when unknown.
const char* fatal_message_text(int message);
