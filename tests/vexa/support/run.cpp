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

namespace {

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

}  // namespace

run_result run_vexa(const std::string& scene) { return run_vexa_with({}, scene); }

run_result run_vexa_with(const std::vector<std::string>& arguments, const std::string& scene,
                         bool stdin_scene) {
  run_result result;
  char pattern[] = "/tmp/vexa_test_XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) return result;
  result.dir = dir;
  {
    std::ofstream scene_file(result.dir + "/scene.vexa", std::ios::binary);
    scene_file << scene;
  }
  std::string command = "cd '" + result.dir + "' && '" VEXA_BINARY "'";
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  command += stdin_scene ? " < scene.vexa" : " < /dev/null";
  command += " > stdout.txt 2> stderr.txt";
  const int status = std::system(command.c_str());
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = read_file(result.dir + "/stdout.txt");
  result.err = read_file(result.dir + "/stderr.txt");
  return result;
}

