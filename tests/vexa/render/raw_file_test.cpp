/*
 * Tests raw_file, which writes a picture through the global world state. open_output uses
 * world.file_name and world.width and writes the header. write_scanline appends one record from
 * separate red, green and blue rows. close_output ends the file and sets world.out_file to null.
 * The fixture resets world and gives each test a private directory. TearDown calls discard_output,
 * so a test that stops early does not leave the file open. Failures raise fatal errors: code 804
 * when the file cannot be opened, and code 805 when data cannot reach the file.
 */
#include "render/raw_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/world.h"
#include "tests/vexa/support/support.h"

namespace {

class RawFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_world();
    world.line_number = -1;
    char pattern[] = "/tmp/vexa_raw_XXXXXX";
    // mkdtemp fills in the pattern and returns a pointer into it, which is copied into dir_ before
    // the buffer goes out of scope.
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/OUT.RAW";
  }
  void TearDown() override {
    discard_output();
    std::remove(path_.c_str());
    // rmdir succeeds only once OUT.RAW has been removed.
    rmdir(dir_.c_str());
  }

  // A raw file, 4 pixels wide, on a device where every write fails.
  static void open_full_device() {
    // world.file_name keeps only the pointer, so the string it points to must outlive the open
    // file.
    world.file_name = "/dev/full";
    world.width = 4;
    open_output();
  }
  // One record; its bytes wait in the stream's buffer.
  static void write_row(int16_t scanline) {
    const uint8_t row[4] = {1, 2, 3, 4};
    // The same four bytes are used for red, green and blue.
    write_scanline(scanline, row, row, row);
  }

  std::string dir_;
  std::string path_;
};

TEST_F(RawFileTest, HeaderAndRecordsAreLittleEndian) {
  world.file_name = path_.c_str();
  world.width = 3;
  world.height = 0x0102;
  open_output();
  const uint8_t red[3] = {1, 2, 3};
  const uint8_t green[3] = {4, 5, 6};
  const uint8_t blue[3] = {63, 0, 255};
  write_scanline(0x0201, red, green, blue);
  // A negative scanline is written as a two's-complement 16-bit value, so -2 becomes fe ff.
  write_scanline(-2, red, green, blue);
  close_output();
  EXPECT_EQ(world.out_file, nullptr);
  const std::string expected(
      "\x03\x00\x02\x01"
      "\x01\x02\x01\x02\x03\x04\x05\x06\x3f\x00\xff"
      "\xfe\xff\x01\x02\x03\x04\x05\x06\x3f\x00\xff",
      4 + 2 * 11);
  // Each record is 2 + 3 × 3 = 11 bytes, after the 4-byte header.
  EXPECT_EQ(read_file(path_), expected);
}

TEST_F(RawFileTest, ZeroWidthRecordsHoldTheScanlineNumberOnly) {
  world.file_name = path_.c_str();
  world.width = 0;
  world.height = 2;
  open_output();
  // A zero width writes a record with no colour bytes, so null rows are never read.
  write_scanline(1, nullptr, nullptr, nullptr);
  close_output();
  EXPECT_EQ(read_file(path_), std::string("\x00\x00\x02\x00\x01\x00", 6));
}

TEST_F(RawFileTest, OpenFailures) {
  // After reset_world no file name is set, which counts as an open failure.
  EXPECT_EQ(fatal_report_of(open_output), "\nFatal error code 804: file error\n");  // no FILE_NAME
  const std::string missing_dir = dir_ + "/no/such/dir/X.RAW";
  world.file_name = missing_dir.c_str();
  EXPECT_EQ(fatal_report_of(open_output), "\nFatal error code 804: file error\n");
}

TEST_F(RawFileTest, DataThatCannotReachTheFileFailsTheClose) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  open_full_device();
  write_row(0);
  // Not captured: capturing flushes every stream, and the close must be the
  // first to meet the full device here.
  EXPECT_EQ(fatal_code(close_output), 805);
}

TEST_F(RawFileTest, DataLostInAnEarlierFlushFailsTheClose) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  open_full_device();
  write_row(0);
  std::fflush(world.out_file);  // fails; nothing is left for the close
  write_row(1);
  // The error from the earlier flush is still reported when the file is closed, even though the
  // buffer is empty by then.
  EXPECT_EQ(fatal_report_of(close_output), "\nFatal error code 805: file error\n");
}

}  // namespace
