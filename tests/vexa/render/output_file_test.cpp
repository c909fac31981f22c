/*
 * Exercises output_file, which writes to a temporary file and puts it under the target name only
 * on commit. It checks what happens on commit, on discard and on a stopping signal, and how links,
 * devices and read-only targets are handled. Each temp_case combines two choices: whether unnamed
 * temporary files are allowed, and whether the target already exists. The fixture's prepare sets
 * the unnamed choice and builds a fresh directory for each case. The sequence under test is
 * output_open, then output_write any number of times, then exactly one of output_commit or
 * output_discard. The tests check that the target holds either its earlier contents or the whole
 * new contents, and that no stray file is left in the directory.
 */
#include "render/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "tests/vexa/support/support.h"

namespace {

struct temp_case {
  const char* what;
  bool unnamed;   // the temporary file may start without a name
  bool existing;  // the target holds an earlier file
};

const std::vector<temp_case> temp_cases = {
    {"unnamed, new name", true, false},
    {"unnamed, existing file", true, true},
    {"named, new name", false, false},
    {"named, existing file", false, true},
};

class OutputFile : public ::testing::Test {
 protected:
  // output_allow_unnamed is global, so a case that forbade unnamed temporaries would otherwise
  // carry over into later tests.
  void TearDown() override { output_allow_unnamed(true); }

  // A fresh directory; with an earlier file under the target name when asked.
  std::string prepare(const temp_case& c) {
    output_allow_unnamed(c.unnamed);
    dir_ = make_temp_dir();
    target_ = dir_ + "/PIC.RAW";
    if (c.existing) {
      std::ofstream(target_) << "earlier";
      // The earlier file gets the unusual mode 0640, so the commit can be shown to keep the
      // replaced file's permissions.
      chmod(target_.c_str(), 0640);
    }
    return target_;
  }

  std::string dir_;
  std::string target_;
};

mode_t mode_of(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  // The stat result is not checked. If the call fails, info stays zeroed and the mode reads as 0.
  // The mask keeps the permission and special bits and drops the file type.
  return info.st_mode & 07777;
}

TEST_F(OutputFile, CommitPutsTheWholeFileInPlace) {
  for (const temp_case& c : temp_cases) {
    SCOPED_TRACE(c.what);
    const std::string target = prepare(c);
    output_file file;
    ASSERT_TRUE(output_open(file, target.c_str()));
    output_write(file, "new ", 4);
    // Until the commit the target is untouched.
    EXPECT_EQ(read_file(target), c.existing ? "earlier" : "");
    // A named temporary file adds one entry and an existing target adds another. For example,
    // "named, existing file" expects 2 entries, and "unnamed, new name" expects 0.
    EXPECT_EQ(directory_names(dir_).size(), (c.existing ? 1u : 0u) + (c.unnamed ? 0u : 1u));
    output_write(file, "picture", 7);
    ASSERT_TRUE(output_commit(file));
    EXPECT_EQ(read_file(target), "new picture");
    EXPECT_EQ(directory_names(dir_), std::vector<std::string>{"PIC.RAW"});
    const mode_t mask = umask(0);
    // umask can only be read by setting it, so it is set to 0 and then restored at once. With a
    // mask of 022, a new file is expected to have mode 0644.
    umask(mask);
    EXPECT_EQ(mode_of(target), c.existing ? 0640u : (0666u & ~mask))
        << "permissions of the file replaced";
  }
}

TEST_F(OutputFile, DiscardLeavesTheTargetAsItWas) {
  for (const temp_case& c : temp_cases) {
    SCOPED_TRACE(c.what);
    const std::string target = prepare(c);
    output_file file;
    ASSERT_TRUE(output_open(file, target.c_str()));
    output_write(file, "partial", 7);
    output_discard(file);
    EXPECT_EQ(read_file(target), c.existing ? "earlier" : "");
    EXPECT_EQ(directory_names(dir_),
              c.existing ? std::vector<std::string>{"PIC.RAW"} : std::vector<std::string>{});
  }
}

TEST_F(OutputFile, StoppingSignalRemovesTheTemporaryFile) {
  for (const temp_case& c : temp_cases) {
    SCOPED_TRACE(c.what);
    const std::string target = prepare(c);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      output_file file;
      if (!output_open(file, target.c_str())) _exit(2);
      output_write(file, "partial", 7);
      // Flushing puts the partial bytes into the temporary file before the signal, so the check
      // covers removing a file that holds data. _exit(3) is reached only if SIGTERM did not end
      // the child.
      std::fflush(file.stream);
      std::raise(SIGTERM);
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(read_file(target), c.existing ? "earlier" : "");
    EXPECT_EQ(directory_names(dir_),
              c.existing ? std::vector<std::string>{"PIC.RAW"} : std::vector<std::string>{});
  }
}

TEST_F(OutputFile, LinkToARegularFileStaysALink) {
  // Unnamed temporaries are allowed and PIC.RAW already exists. The relative link LINK.RAW
  // resolves inside dir_.
  const std::string target = prepare({"", true, true});
  const std::string link = dir_ + "/LINK.RAW";
  ASSERT_EQ(symlink("PIC.RAW", link.c_str()), 0);
  output_file file;
  ASSERT_TRUE(output_open(file, link.c_str()));
  output_write(file, "through the link", 16);
  ASSERT_TRUE(output_commit(file));
  struct stat info {};
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  // The commit rewrote the file the link points to, and left the link itself in place.
  EXPECT_EQ(read_file(target), "through the link");
}

TEST_F(OutputFile, DeviceIsWrittenDirectly) {
  output_file file;
  ASSERT_TRUE(output_open(file, "/dev/null"));
  // direct marks a target that is written in place rather than through a temporary file.
  EXPECT_TRUE(file.direct);
  output_write(file, "gone", 4);
  EXPECT_TRUE(output_commit(file));
}

}  // namespace

namespace {

TEST(OutputFileAccess, ReadOnlyFileIsRefusedNotReplaced) {
  // Root ignores permission bits, so the open would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "every file is writable for root";
  const std::string dir = make_temp_dir();
  const std::string target = dir + "/PIC.RAW";
  std::ofstream(target) << "kept";
  chmod(target.c_str(), 0444);
  output_file file;
  EXPECT_FALSE(output_open(file, target.c_str()));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(read_file(target), "kept");
  // The refused open created no temporary file next to the target.
  EXPECT_EQ(directory_names(dir), std::vector<std::string>{"PIC.RAW"});
}

}  // namespace
