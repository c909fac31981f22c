#pragma once
// The renderer's one failure path: print the report on standard output and
// end the run with exit status 1.
#include <cstdint>

// Thrown by fatal_error after the report has been printed; the program entry
// catches it, closes the raw image file and returns status 1. Tests catch it
// to read the error code.
struct fatal_exit {
  int message;
  int code;
};

[[noreturn]] void fatal_error(int message, int code);

// The text of a message number, "programmer stupidity error\n" when unknown.
const char* fatal_message_text(int message);
