/*
 * Runs the built rawview binary under a pseudo-terminal and checks what reaches the terminal, its
 * standard error and its directory. run_on_terminal forks the viewer with a small fixed
 * environment plus each case's settings and collects every byte written to the terminal until the
 * child is gone. It then gathers the exit status, the error text and the file list for the test to
 * compare.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/viewer/viewer_test_support.h"

namespace {

struct terminal_run {
  std::string screen;  // what the terminal received
  std::string err;
  // Stays -1 when the fork failed or the child did not exit normally.
  int status = -1;
  std::vector<std::string> files;
};

// rawview --no-wait on a 320 x 2 picture with a pseudo-terminal as standard
// input and output, in an environment of only PATH, HOME and the settings.
terminal_run run_on_terminal(const std::vector<std::string>& settings) {
  raw_picture picture(320, 2);
  picture.flat_record(0, 10, 20, 30).flat_record(1, 40, 0, 0);
  // Only the directory of this run is used; the later rawview run works there and its files are
  // listed afterwards.
  const viewer_result made = run_viewer_in(picture.bytes, "--version");
  const std::string dir = made.dir;
  const std::string err_path = dir + ".terminal.err";
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=/tmp", "TERM=xterm"};
  environment.insert(environment.end(), settings.begin(), settings.end());
  // envp points into the strings of environment, which must not grow or be destroyed until execve
  // has run.
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());
  envp.push_back(nullptr);
  std::string binary = RAWVIEW_BINARY, no_wait = "--no-wait", file = "picture.raw";
  char* argv[] = {binary.data(), no_wait.data(), file.data(), nullptr};

  winsize size{24, 80, 0, 0};
  int master = -1;
  // Opens the terminal at 24 rows by 80 columns, the size the viewer scales its picture to.
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit code 126 marks a failed setup of standard error or the working directory, and 127 a
    // failed execve, so neither looks like a viewer result.
    if (err < 0 || dup2(err, 2) < 0 || chdir(dir.c_str()) != 0) _exit(126);
    execve(argv[0], argv, envp.data());
    _exit(127);
  }
  terminal_run run;
  if (child < 0) return run;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the child has gone
    run.screen.append(buffer, static_cast<std::size_t>(got));
  }
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = read_text(err_path);
  std::remove(err_path.c_str());
  run.files = files_in(dir);
  return run;
}

struct terminal_case {
  std::vector<std::string> settings;
  const char* colour_sequence;
  std::string first_err_line;
};

TEST(RawviewTerminal, ScreenInTheTerminalWithItsColours) {
  const std::string advice = advice_note(3);
  const std::vector<terminal_case> cases = {
      {{}, "\x1b[38;5;", ""},
      {{"COLORTERM=truecolor"}, "\x1b[38;2;", ""},
      {{"COLORTERM=24bit"}, "\x1b[38;2;", ""},
      {{"COLORTERM=yes"}, "\x1b[38;5;", ""},
#ifdef RAWVIEW_WITH_SDL
      {{"DISPLAY=:9876"},
       "\x1b[38;5;",
       "rawview: no window (SDL: x11 not available); the screen is shown in the terminal\n"},
      {{"SDL_VIDEODRIVER=offscreen", "COLORTERM=truecolor"},
       "\x1b[38;2;",
       "rawview: no window (SDL offers only its 'offscreen' video driver, which shows nothing); "
       "the screen is shown in the terminal\n"},
#endif
  };
  for (const terminal_case& c : cases) {
    const std::string what = ::testing::PrintToString(c.settings);
    const terminal_run run = run_on_terminal(c.settings);
    EXPECT_EQ(run.status, 0) << what;
    // Terminal output processing turns each newline into CR LF, so expected lines end in \r\n.
    EXPECT_NE(run.screen.find("  Image file resolution is: 320  by  2\r\n"), std::string::npos)
        << what;
    EXPECT_NE(run.screen.find("The last DAC color entry used in the image was 3.\r\n"),
              std::string::npos)
        << what;
    // The colour check starts after the alternate-screen switch, so only the picture's codes
    // count.
    const std::size_t graphics = run.screen.find("\x1b[?1049h");
    ASSERT_NE(graphics, std::string::npos) << what << ": the alternate screen is used";
    EXPECT_NE(run.screen.find(c.colour_sequence, graphics), std::string::npos) << what;
    // Index 5 of the expected sequence is the 5 of 38;5; or the 2 of 38;2;, so the other form is
    // the one that must never appear.
    const char* other = c.colour_sequence[5] == '5' ? "\x1b[38;2;" : "\x1b[38;5;";
    EXPECT_EQ(run.screen.find(other), std::string::npos) << what;
    EXPECT_EQ(run.err, c.first_err_line + advice) << what;
    // The terminal path writes no PNG beside the picture.
    EXPECT_EQ(run.files, std::vector<std::string>{"picture.raw"}) << what << ": no PNG";
  }
}

}  // namespace
