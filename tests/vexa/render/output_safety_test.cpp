// Whole runs that meet trouble: other runs writing the same picture, full
// devices, size limits, signals, a reader of standard output that went away,
// scenes asking for more memory than there is. The picture in place is
// always a whole one, failures are explained on standard error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/vexa/support/support.h"

namespace {

// Runs vexa end to end in failure situations and checks both the files left behind and the
// messages printed. flat_scene builds a scene whose picture is a single flat colour, so the
// expected bytes are easy to predict. run_files and with_picture give the sorted list of names a
// run directory should hold. Runs go either through run_vexa, which runs and waits in one step, or
// through start_vexa and then finish_vexa. The split form lets the test run several instances at
// once, or act on a run while it is still going. Every picture size follows from the raw layout: a
// 4-byte header, then per scanline a 2-byte number followed by the width's bytes of red, of green
// and of blue.
bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Everything seen from inside a sphere has its ambient colour.
std::string flat_scene(const std::string& amb, const std::string& size = "XRES 8 YRES 4") {
  // An empty size leaves out XRES and YRES, so the resolution is whatever vexa uses by default.
  return "FILE_NAME PIC.RAW " + size +
         "\n"
         "DEFAULT ( DITHER 0 )\n"
         "OBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n"
         "SPHERE ( POS ( 0 0 0 ) RADIUS 100 AMB ( " +
         amb + " ) )\n";
}

void write_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// These are the files every run directory holds besides any picture: the scene and the captured
// standard error and standard output.
const std::vector<std::string> run_files = {"scene.vexa", "stderr.txt", "stdout.txt"};

std::vector<std::string> with_picture(std::vector<std::string> names, const std::string& picture) {
  names.push_back(picture);
  // The names are sorted so they can be compared with directory_names. Uppercase sorts first, so
  // with_picture(run_files, "PIC.RAW") starts with "PIC.RAW".
  std::sort(names.begin(), names.end());
  return names;
}

TEST(OutputSafety, ConcurrentRunsEachLeaveAWholePicture) {
  // Full-size pictures, so the runs' writes overlap in time.
  const std::vector<std::string> colours = {"0.1 0.2 0.3", "0.9 0.8 0.7", "0.5 0 0",   "0 0.5 0",
                                            "0 0 0.5",     "1 1 1",       "0.3 0.3 0", "0 0.7 0.7"};
  std::vector<std::string> pictures;
  for (const std::string& colour : colours) {
    // Each colour is first rendered alone to get the only pictures a correct shared run may leave.
    const run_result alone = run_vexa(flat_scene(colour, ""));
    ASSERT_EQ(alone.status, 0);
    pictures.push_back(read_file(alone.dir + "/PIC.RAW"));
    // Every reference picture has the default-resolution byte size, so a mixed file could not be
    // told apart by its length alone.
    ASSERT_EQ(pictures.back().size(), 922564u);
  }
  const std::string dir = make_temp_dir();
  for (int round = 0; round < 3; ++round) {
    std::vector<run_request> requests(colours.size());
    std::vector<int> pids;
    // All eight runs are started before any is waited for, and all of them target the same
    // PIC.RAW.
    for (std::size_t i = 0; i < colours.size(); ++i) {
      requests[i].scene = flat_scene(colours[i], "");
      requests[i].arguments = {"--output", dir + "/PIC.RAW"};
      pids.push_back(start_vexa(requests[i]));
    }
    for (std::size_t i = 0; i < pids.size(); ++i)
      EXPECT_EQ(finish_vexa(pids[i], requests[i]).status, 0);
    const std::string data = read_file(dir + "/PIC.RAW");
    // The final file must equal one whole reference picture. Bytes interleaved from two runs would
    // match none of them.
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), data), pictures.end())
        << "a picture that no run made, " << data.size() << " bytes";
  }
  // No temporary file is left behind.
  for (const std::string& name : directory_names(dir)) EXPECT_NE(name[0], '.') << name;
}

TEST(OutputSafety, SpecialFilesAreWrittenNotReplaced) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  // A picture sent to a full device through a link: the write fails, the
  // link stays a link.
  const std::string dir = make_temp_dir();
  // The scene's FILE_NAME PIC.RAW resolves to this link because the run's directory is set to dir.
  ASSERT_EQ(symlink("/dev/full", (dir + "/PIC.RAW").c_str()), 0);
  run_request request{flat_scene("0.2 0.4 0.6")};
  request.dir = dir;
  const run_result run = run_vexa(request);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(ends_with(run.out, "\nFatal error code 805: file error\n")) << run.out;
  EXPECT_TRUE(contains(run.err, "vexa: cannot write PIC.RAW: No space left on device\n"))
      << run.err;
  struct stat info {};
  ASSERT_EQ(lstat((dir + "/PIC.RAW").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  // Only the run's own files and the link remain: nothing was renamed over the link, and no
  // temporary file was left.
  EXPECT_EQ(directory_names(dir), with_picture(run_files, "PIC.RAW"));

  // A FIFO is written through, as a device is.
  const std::string fifo_dir = make_temp_dir();
  const std::string fifo = fifo_dir + "/PIC.RAW";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A 2×2 picture is 4 + 2 × (2 + 3 × 2) = 20 bytes.
  run_request fifo_request{flat_scene("0.2 0.4 0.6", "XRES 2 YRES 2")};
  fifo_request.dir = fifo_dir;
  const int pid = start_vexa(fifo_request);
  // Opening the FIFO for reading waits until vexa opens it for writing, so the run must be started
  // first.
  const std::string received = read_file(fifo);
  EXPECT_EQ(finish_vexa(pid, fifo_request).status, 0);
  EXPECT_EQ(received, std::string("\x02\x00\x02\x00"
                                  "\x00\x00\x0c\x0c\x19\x19\x25\x25"
                                  "\x01\x00\x0c\x0c\x19\x19\x25\x25",
                                  20));
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  // Standard output by name, a regular file behind it: written, not
  // replaced, so the run's own descriptor keeps its file.
  run_request to_stdout{flat_scene("0.2 0.4 0.6", "XRES 2 YRES 2"), {"--output", "/dev/stdout"}};
  to_stdout.dir = make_temp_dir();
  const std::string out_path = to_stdout.dir + "/stdout.txt";
  // stdout.txt is created before the run so that its inode can be recorded. The same inode
  // afterwards shows the file was written in place, not swapped.
  write_text(out_path, "");
  struct stat before {};
  ASSERT_EQ(stat(out_path.c_str(), &before), 0);
  const run_result run_to_stdout = run_vexa(to_stdout);
  EXPECT_EQ(run_to_stdout.status, 0);
  EXPECT_TRUE(contains(run_to_stdout.out, "Data sent to: /dev/stdout"));
  struct stat after {};
  ASSERT_EQ(stat(out_path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  // No PIC.RAW appears, because the picture went to standard output.
  EXPECT_EQ(directory_names(to_stdout.dir), run_files);
}

struct failed_write_case {
  const char* what;
  bool existing;  // a picture of an earlier run is in place
};

TEST(OutputSafety, FileSizeLimitLeavesNoPartialPicture) {
  for (const failed_write_case& c :
       {failed_write_case{"new name", false}, {"existing picture", true}}) {
    SCOPED_TRACE(c.what);
    run_request request{flat_scene("0.2 0.4 0.6", "XRES 320 YRES 200")};
    request.dir = make_temp_dir();
    const std::string old_picture = "an earlier picture";
    if (c.existing) write_text(request.dir + "/PIC.RAW", old_picture);
    // A 320×200 picture is 4 + 200 × (2 + 960) = 192404 bytes, far above the 10000-byte limit.
    request.file_size_limit = 10000;
    const run_result run = run_vexa(request);
    // The limit does not kill the run: it fails with status 1 and reports "File too large".
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    // The trace finishes before the write failure is reported.
    EXPECT_TRUE(ends_with(run.out, "Screen trace complete\n\nFatal error code 805: file error\n"))
        << run.out;
    EXPECT_TRUE(contains(run.err, "vexa: cannot write PIC.RAW: File too large\n")) << run.err;
    if (c.existing) {
      EXPECT_EQ(read_file(request.dir + "/PIC.RAW"), old_picture);
      EXPECT_EQ(directory_names(request.dir), with_picture(run_files, "PIC.RAW"));
    } else {
      EXPECT_EQ(directory_names(request.dir), run_files);
    }
  }
}

TEST(OutputSafety, FailureDuringTheTraceReplacesAnOldPictureWithTheFinishedRecords) {
  run_request request{
      "FILE_NAME PIC.RAW XRES 2 YRES 4 FOC_LENGTH 0.2\n"
      "OBSERVER ( POS ( 0 0 0 ) LOOKAT ( 0 0 1 ) )\n"
      "PARALLELOGRAM ( POS ( -10 -10 5 ) V1 ( 20 0 0 ) V2 ( 0 9.5 0 )\n"
      "  TRANS ( 0.5 0.5 0.5 ) INDEX 0 )\n"};
  request.dir = make_temp_dir();
  write_text(request.dir + "/PIC.RAW", "an earlier picture");
  const run_result run = run_vexa(request);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(ends_with(run.out, "\nFatal error code 603: an index of refraction is 0\n"))
      << run.out;
  // The header holds width 2 and height 4, as set by XRES and YRES.
  std::string expected("\x02\x00\x04\x00", 4);
  // Each finished record is 8 bytes: the scanline number y, a zero high byte, and six zero colour
  // bytes (2 + 3 × 2). Records 0 to 2 are expected.
  for (char y = 0; y < 3; ++y) expected += std::string{y, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(read_file(request.dir + "/PIC.RAW"), expected);
  // The earlier picture is replaced by the finished records, and no temporary file is left.
  EXPECT_EQ(directory_names(request.dir), with_picture(run_files, "PIC.RAW"));
}

TEST(OutputSafety, StoppedRunLeavesNoPartialPicture) {
  struct stop_case {
    int signal;
    bool existing;
  };
  const std::vector<stop_case> cases = {
      {SIGTERM, false}, {SIGTERM, true}, {SIGINT, false}, {SIGHUP, true}, {SIGKILL, true}};
  for (const stop_case& c : cases) {
    SCOPED_TRACE(strsignal(c.signal) +
                 std::string(c.existing ? ", existing picture" : ", new name"));
    // Thousands of progress lines: more than a pipe holds.
    run_request request{flat_scene("0.2 0.4 0.6", "XRES 64 YRES 20000")};
    request.dir = make_temp_dir();
    const std::string old_picture = "an earlier picture";
    if (c.existing) write_text(request.dir + "/PIC.RAW", old_picture);
    request.stdout_path = request.dir + "/stdout.txt";
    // Standard output goes to a FIFO that the test reads itself, so it decides when the run is
    // stopped.
    ASSERT_EQ(mkfifo(request.stdout_path.c_str(), 0600), 0);
    const int pid = start_vexa(request);
    ASSERT_GT(pid, 0);
    // Blocked on the full pipe, or failing its writes: reading stopped
    // before the trace could end, so it is still running.
    const int fd = open(request.stdout_path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string seen;
    char buffer[4096];
    ssize_t got = 0;
    // The loop stops once the trace has begun, or at end of file or a read error. The assertion
    // after it tells these apart.
    while (!contains(seen, "Begin screen trace\n") && (got = read(fd, buffer, sizeof buffer)) > 0) {
      seen.append(buffer, static_cast<std::size_t>(got));
    }
    ASSERT_TRUE(contains(seen, "Begin screen trace\n"));
    // The signal is sent while the FIFO is still open for reading, so the run is stopped by that
    // signal rather than by any write failure that closing the read end could cause.
    kill(pid, c.signal);
    close(fd);
    const run_result run = finish_vexa(pid, request);
    // For a new name only the run's files remain; for an existing picture, the earlier contents
    // stay untouched.
    EXPECT_EQ(run.signal, c.signal);
    if (c.existing) {
      EXPECT_EQ(read_file(request.dir + "/PIC.RAW"), old_picture);
      EXPECT_EQ(directory_names(request.dir), with_picture(run_files, "PIC.RAW"));
    } else {
      EXPECT_EQ(directory_names(request.dir), run_files);
    }
  }
}

TEST(OutputSafety, BrokenStandardOutputStillFinishesThePicture) {
  run_request request{flat_scene("0.2 0.4 0.6", "XRES 8 YRES 600")};
  // stdout_unread leaves no reader on standard output.
  request.stdout_unread = true;
  const run_result run = run_vexa(request);
  // The run is not killed by the broken pipe. It ends with status 1 and a single message on
  // standard error.
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vexa: cannot write standard output: Broken pipe\n");
  // The picture is still whole: 4 + 600 × (2 + 3 × 8) = 15604 bytes.
  EXPECT_EQ(read_file(run.dir + "/PIC.RAW").size(), 4u + 600u * (2 + 3 * 8));
}

// Ten copies of ten copies of ... nine levels deep: a billion spheres.
std::string instance_bomb() {
  std::string scene =
      "FILE_NAME PIC.RAW OBSERVER ( POS ( 0 0 -10 ) LOOKAT ( 0 0 0 ) )\n"
      "BEGIN_INSTANCES SPHERE ( NAME L0 POS ( 0 0 0 ) RADIUS 1 ) END_INSTANCES\n";
  for (int level = 1; level <= 9; ++level) {
    // Each level from L1 to L9 holds ten instances of the level below inside one bounding box.
    scene += "BEGIN_INSTANCES NAME L" + std::to_string(level) + " BEGIN_BBOX\n";
    for (int i = 0; i < 10; ++i) {
      scene += "INSTANCE_OF ( NAME L" + std::to_string(level - 1) + " POS ( 0 0 0 ) )\n";
    }
    scene += "END_BBOX END_INSTANCES\n";
  }
  // The final instance of L9 places 10^9 spheres.
  return scene + "INSTANCE_OF ( NAME L9 POS ( 0 0 0 ) )\n";
}

TEST(OutputSafety, InstanceBombEndsWithMallocFailureInLittleMemory) {
  struct bomb_case {
    const char* what;
    std::vector<std::string> arguments;
    long address_space_limit;
  };
  // Both cases must run out of memory: one through --max-memory, the other through an
  // address-space limit. A limit of 0 means no address-space limit.
  std::vector<bomb_case> cases = {{"--max-memory", {"--max-memory", "32M"}, 0}};
  // The sanitizer reserves terabytes of address space: no limit fits it.
  if (!under_address_sanitizer()) cases.push_back({"address space limit", {}, 256L << 20});
  for (const bomb_case& c : cases) {
    SCOPED_TRACE(c.what);
    run_request request{instance_bomb(), c.arguments};
    request.address_space_limit = c.address_space_limit;
    const run_result run = run_vexa(request);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(ends_with(run.out, "\nFatal error code 803: malloc failure\n")) << run.out;
    // A peak resident size under 200 MiB shows the limits stopped the growth early.
    EXPECT_LT(run.max_rss_kb, 200L * 1024);
    // A run that fails this way leaves no picture and no temporary file.
    EXPECT_EQ(directory_names(run.dir), run_files);
  }
}

struct command_case {
  const char* what;
  std::vector<std::string> arguments;
  std::string scene;
  int status;
  std::string out_tail;            // how standard output ends
  std::string err;                 // standard error, whole
  std::vector<std::string> files;  // the directory afterwards, besides the run's own files
};

TEST(OutputSafety, OutputOptionAndFailureExplanations) {
  const std::string scene = flat_scene("0.2 0.4 0.6", "XRES 2 YRES 2");
  // This cuts out "FILE_NAME PIC.RAW " up to the space after the name, so unnamed starts with
  // "XRES 2 YRES 2" and has no FILE_NAME.
  const std::string unnamed = scene.substr(scene.find(' ', scene.find("PIC.RAW")) + 1);
  // clang-format off
  const std::vector<command_case> cases = {
      {"--output", {"--output", "OTHER.RAW"}, scene, 0, "\n  Data sent to: OTHER.RAW\n\n", "", {"OTHER.RAW"}},
      {"-o without FILE_NAME", {"-o", "OTHER.RAW"}, unnamed, 0, "\n  Data sent to: OTHER.RAW\n\n", "",
       {"OTHER.RAW"}},
      {"no FILE_NAME", {}, unnamed, 1, "\nFatal error code 804: file error\n",
       "vexa: no raw image file: the scene gives no FILE_NAME\nvexa: fatal error code 804: file error\n", {}},
      {"missing directory", {"--output", "no/such/X.RAW"}, scene, 1, "\nFatal error code 804: file error\n",
       "vexa: cannot create no/such/X.RAW: No such file or directory\n"
       "vexa: fatal error code 804: file error\n",
       {}},
      {"full device", {"--output", "/dev/full"}, scene, 1, "\nFatal error code 805: file error\n",
       "vexa: cannot write /dev/full: No space left on device\nvexa: fatal error code 805: file error\n", {}},
      {"unknown option", {"--colour"}, scene, 2, "",
       "vexa: unrecognized option '--colour'\nTry 'vexa --help' for more information.\n", {}},
      {"empty output name", {"--output", ""}, scene, 2, "",
       "vexa: the output file name is empty\nTry 'vexa --help' for more information.\n", {}},
      {"bad memory size", {"--max-memory", "5X"}, scene, 2, "",
       "vexa: invalid memory size '5X'\nTry 'vexa --help' for more information.\n", {}},
  };
  // clang-format on
  for (const command_case& c : cases) {
    SCOPED_TRACE(c.what);
    const run_result run = run_vexa(run_request{c.scene, c.arguments});
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(ends_with(run.out, c.out_tail)) << run.out;
    // Status 2 is a usage error, so the run stops before any scene output.
    if (c.status == 2) {
      EXPECT_EQ(run.out, "") << "nothing is read or written";
    }
    EXPECT_EQ(run.err, c.err);
    std::vector<std::string> expected = run_files;
    // Each expected file is added through with_picture, which keeps the list sorted for the
    // comparison.
    for (const std::string& name : c.files) expected = with_picture(expected, name);
    EXPECT_EQ(directory_names(run.dir), expected);
  }
}

TEST(OutputSafety, FullStandardOutputIsExplained) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  run_request request{flat_scene("0.2 0.4 0.6", "XRES 2 YRES 2")};
  // Standard output goes to a full device. The picture itself is still written whole: 4 + 2 × (2 +
  // 3 × 2) = 20 bytes.
  request.stdout_path = "/dev/full";
  const run_result run = run_vexa(request);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vexa: cannot write standard output: No space left on device\n");
  EXPECT_EQ(read_file(run.dir + "/PIC.RAW").size(), 20u);
}

}  // namespace
