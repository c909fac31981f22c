#pragma once
// Shared helpers of the renderer's tests: run the real program on a scene, or
// read a scene into the in-process world, and catch fatal errors by code.
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct run_result {
  std::string out;      // standard output
  std::string err;      // standard error
  int status = -1;      // exit status
  std::string dir;      // working directory of the run (holds the raw file)
  int signal = 0;       // the signal that ended the run, if one did
  long max_rss_kb = 0;  // peak resident memory of the run
};

// A run of the program with more control than run_vexa.
struct run_request {
  run_request() = default;
  explicit run_request(std::string scene_text, std::vector<std::string> words = {})
      : scene(std::move(scene_text)), arguments(std::move(words)) {}

  std::string scene;                   // standard input
  std::vector<std::string> arguments;  // after the program's name
  std::string dir;                     // working directory; fresh when empty
  std::string stdout_path;             // dir/stdout.txt when empty
  long address_space_limit = 0;        // RLIMIT_AS in bytes, when not 0
  long file_size_limit = 0;            // RLIMIT_FSIZE in bytes, when not 0
  bool stdout_unread = false;          // standard output a pipe nobody reads
};

// A fresh temporary directory.
std::string make_temp_dir();

// Starts the program on the request without waiting; returns its process id.
// The scene is written to dir/scene.vexa first. Standard output that is no
// regular file (a pipe) is not collected.
int start_vexa(run_request& request);

// Waits for a started run and collects its result.
run_result finish_vexa(int pid, const run_request& request);

run_result run_vexa(run_request request);

// The names in a directory, sorted, without "." and "..".
std::vector<std::string> directory_names(const std::string& dir);

// Runs the vexa program with the scene on standard input, in a fresh
// temporary directory.
run_result run_vexa(const std::string& scene);

// Runs the vexa program with the given arguments in a fresh temporary
// directory that holds the scene as scene.vexa; standard input is that file
// too when stdin_scene is true, else empty.
run_result run_vexa_with(const std::vector<std::string>& arguments, const std::string& scene,
                         bool stdin_scene = true);

// The bytes of a file, empty when it cannot be read.
std::string read_file(const std::string& path);

// Fresh world: heap emptied, defaults set.
void reset_world();

// reset_world, then parse the scene text into the world.
void load_scene(const std::string& scene);

// Runs the action; the fatal error code it raised, or 0 when it returned.
int fatal_code(const std::function<void()>& action);

// True in a build under AddressSanitizer, whose shadow memory takes more
// address space than any limit a test sets.
constexpr bool under_address_sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

// Runs the action; the error report of the fatal error it raised, or an
// empty text when it returned.
std::string fatal_report_of(const std::function<void()>& action);
