/*
 * Helpers that run the vexa binary on a scene, either as a separate process or in-process.
 * run_vexa writes the scene into a fresh directory under /tmp, runs the program through the shell
 * with the scene on standard input, and reads back the exit status, standard output and standard
 * error from files in that directory. reset_world and load_scene rebuild the global world and
 * parse scene text into it. fatal_code turns a thrown fatal_exit into its code.
 */
#include "tests/vexa/support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "geom/vector.h"
#include "render/world.h"
#include "scene/fatal_error.h"
#include "scene/heap.h"
#include "scene/lexer.h"
#include "scene/world_commands.h"

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

run_result run_vexa(const std::string& scene) {
  run_result result;
  char pattern[] = "/tmp/vexa_test_XXXXXX";
  const char* dir = mkdtemp(pattern);
  // When mkdtemp fails, the result keeps status -1 and an empty dir, and nothing is run.
  if (dir == nullptr) return result;
  result.dir = dir;
  {
    std::ofstream scene_file(result.dir + "/scene.vexa", std::ios::binary);
    scene_file << scene;
  }
  // The command changes into the run's directory first, so the output files, and any relative
  // paths the program writes, land there.
  const std::string command = "cd '" + result.dir + "' && '" VEXA_BINARY
                              "' < scene.vexa > stdout.txt 2> stderr.txt";
  const int status = std::system(command.c_str());
  // A run ended by a signal, or one the shell could not start normally, reports status -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = read_file(result.dir + "/stdout.txt");
  result.err = read_file(result.dir + "/stderr.txt");
  return result;
}

void reset_world() {
  heap_reset();
  dither_reset();
  world.line_number = 0;
  set_world_defaults();
}

void load_scene(const std::string& scene) {
  reset_world();
  std::FILE* in = fmemopen(const_cast<char*>(scene.data()), scene.size(), "rb");
  // An empty scene is read from /dev/null instead of from the memory stream.
  if (scene.empty()) in = std::fopen("/dev/null", "rb");
  lexer_open(in);
  try {
    parse_world();
  } catch (...) {
    std::fclose(in);
    throw;
  }
  std::fclose(in);
}

// Only fatal_exit is caught; any other exception reaches the caller.
int fatal_code(const std::function<void()>& action) {
  try {
    action();
  } catch (const fatal_exit& e) {
    return e.code;
  }
  return 0;
}
