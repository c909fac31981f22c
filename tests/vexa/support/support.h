#pragma once
// Shared helpers of the renderer's tests: run the real program on a scene, or
// read a scene into the in-process world, and catch fatal errors by code.
#include <functional>
#include <string>
#include <vector>

struct run_result {
  std::string out;     // standard output
  std::string err;     // standard error
  int status = -1;     // exit status
  std::string dir;     // working directory of the run (holds the raw file)
};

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
