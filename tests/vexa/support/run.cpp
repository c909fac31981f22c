/*
 * Runs the vexa binary as a child process for tests. The simple forms build a shell command with
 * quoted arguments and read stdout and stderr back from files. The run_request form forks and
 * execs directly, so it can set resource limits and use an unread pipe as stdout. start_vexa must
 * be followed by finish_vexa with the same request, because start_vexa fills in dir and
 * finish_vexa reads files from it.
 */
#include "tests/vexa/support/support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// Wraps text in single quotes for the shell; each embedded quote closes the quoting, adds an
// escaped quote, and reopens it, so "it's" becomes 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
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
  // The directory comes from mkdtemp, which fills the X's with letters and digits, so plain single
  // quotes are enough there.
  std::string command = "cd '" + result.dir + "' && '" VEXA_BINARY "'";
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  // With stdin_scene false the program reads from /dev/null, so it sees empty input while the
  // scene file is still in its directory.
  command += stdin_scene ? " < scene.vexa" : " < /dev/null";
  command += " > stdout.txt 2> stderr.txt";
  const int status = std::system(command.c_str());
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = read_file(result.dir + "/stdout.txt");
  result.err = read_file(result.dir + "/stderr.txt");
  return result;
}

// An empty string means mkdtemp failed.
std::string make_temp_dir() {
  char pattern[] = "/tmp/vexa_test_XXXXXX";
  const char* dir = mkdtemp(pattern);
  return dir == nullptr ? std::string() : std::string(dir);
}

namespace {

// A limit of 0 leaves the resource unchanged. Otherwise the soft and hard limits are both set, so
// the program cannot raise them again.
void set_limit(int resource, long bytes) {
  if (bytes == 0) return;
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  setrlimit(resource, &limit);
}

std::string stdout_path_of(const run_request& request) {
  return request.stdout_path.empty() ? request.dir + "/stdout.txt" : request.stdout_path;
}

}  // namespace

int start_vexa(run_request& request) {
  // Writing back into the request lets finish_vexa find the same directory.
  if (request.dir.empty()) request.dir = make_temp_dir();
  const std::string scene_path = request.dir + "/scene.vexa";
  {
    std::ofstream scene_file(scene_path, std::ios::binary);
    scene_file << request.scene;
  }
  // Named as a user would call it: getopt's complaints carry the name.
  std::vector<std::string> words{"vexa"};
  words.insert(words.end(), request.arguments.begin(), request.arguments.end());
  std::vector<char*> argv;
  // The pointers point into the strings of words, which stay alive until execv.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out_path = stdout_path_of(request);
  const std::string err_path = request.dir + "/stderr.txt";

  int unread[2] = {-1, -1};
  if (request.stdout_unread) {
    // No reader from the start: every write to it fails.
    if (pipe(unread) != 0) return -1;
    close(unread[0]);
  }
  // fork returns -1 on failure, which also takes this branch, so the caller gets -1. The parent
  // drops its copy of the pipe's write end so that only the child holds it.
  const pid_t pid = fork();
  if (pid != 0) {
    if (request.stdout_unread) close(unread[1]);
    return pid;
  }
  // The child: only calls that are safe after fork.
  if (chdir(request.dir.c_str()) != 0) _exit(127);
  const int in = open(scene_path.c_str(), O_RDONLY);
  const int out = request.stdout_unread
                      ? unread[1]
                      : open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Exit code 127 marks a child that could not set itself up or exec the program.
  if (in < 0 || out < 0 || err < 0) _exit(127);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  // The limits are set in the child just before execv, so they bind only the program and not the
  // test.
  set_limit(RLIMIT_AS, request.address_space_limit);
  set_limit(RLIMIT_FSIZE, request.file_size_limit);
  execv(VEXA_BINARY, argv.data());
  _exit(127);
}

// If wait4 does not return this pid, for example when start_vexa returned -1, the result holds
// only dir, with status -1 and empty outputs.
run_result finish_vexa(int pid, const run_request& request) {
  run_result result;
  result.dir = request.dir;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return result;
  // A normal exit leaves signal at 0. A run killed by a signal keeps status -1 and records the
  // signal number.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  // On Linux ru_maxrss is in kilobytes.
  result.max_rss_kb = usage.ru_maxrss;
  struct stat out_info {};
  // Output is read only when the stdout path is a regular file. A pipe or a device given as
  // stdout_path is left unread.
  if (!request.stdout_unread && stat(stdout_path_of(request).c_str(), &out_info) == 0 &&
      S_ISREG(out_info.st_mode)) {
    result.out = read_file(stdout_path_of(request));
  }
  result.err = read_file(request.dir + "/stderr.txt");
  return result;
}

// The request is taken by value so start_vexa can fill in dir on the copy that finish_vexa then
// uses.
run_result run_vexa(run_request request) {
  const int pid = start_vexa(request);
  return finish_vexa(pid, request);
}

std::vector<std::string> directory_names(const std::string& dir) {
  std::vector<std::string> names;
  DIR* stream = opendir(dir.c_str());
  if (stream == nullptr) return names;
  while (const dirent* entry = readdir(stream)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(stream);
  // Sorted, because readdir returns entries in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}
