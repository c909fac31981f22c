#pragma once
// vexa's command line. With no options the run is the plain one: the scene
// on standard input, everything else as the scene says.
#include <cstdint>
#include <string>

struct run_options {
  std::string scene_path;  // empty: standard input
  std::string png_path;    // empty: no PNG copy of the picture
  bool quiet = false;      // no "Scanline #" progress lines
  // Search long lists through bounding hierarchies; --no-accel walks every
  // member, the reference the accelerated search must match.
  bool accelerate = true;
  bool search_stats = false;  // report executed and counted tests on stderr
  std::string output_path;    // empty: the scene's FILE_NAME
  int64_t max_memory = 0;     // bytes the scene's objects may take; 0: the default
  int threads = 0;            // scanline workers; 0: one per usable CPU
};

constexpr int MAX_THREADS = 1024;

// A size in bytes written as digits with an optional K, M or G (powers of
// 1024); -1 when the text is no such size, is 0 or does not fit.
int64_t parse_memory_size(const char* text);

enum class options_result {
  run,         // go on with the render
  exit_ok,     // --help or --version answered
  exit_usage,  // a bad command line, reported on stderr
};

// Reads argv into options; messages for --help and --version go to stdout,
// complaints to stderr.
options_result parse_options(int argc, char** argv, run_options& options);
