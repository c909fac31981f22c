#include "tests/vexa/support/support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>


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
  if (dir == nullptr) return result;
  result.dir = dir;
  {
    std::ofstream scene_file(result.dir + "/scene.vexa", std::ios::binary);
    scene_file << scene;
  }
  const std::string command = "cd '" + result.dir + "' && '" VEXA_BINARY
                              "' < scene.vexa > stdout.txt 2> stderr.txt";
  const int status = std::system(command.c_str());
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = read_file(result.dir + "/stdout.txt");
  result.err = read_file(result.dir + "/stderr.txt");
  return result;
}

