/*
 * Exercises graphics_kernel with the vga256_driver and the simulated hardware of driver_bench. It
 * covers driver registration against installed names, initgraph's detection and defaults, mode
 * switches, and the program_exit raised by drawing before initialisation. Console output goes to a
 * temporary file that is read back to check messages. start follows the order installuserdriver,
 * registerfarbgidriver, initgraph, and the registration test shows that registering before
 * installing is refused.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/viewer/viewer_test_support.h"
#include "viewer/graphics_kernel.h"
#include "viewer/program_exit.h"
#include "viewer/vga256_direct.h"

namespace {

// A driver whose header can be spoiled, passing calls to the real one.
class header_variant : public bgi_driver {
 public:
  // Copies the real header and then overwrites the byte at offset at, so each variant differs from
  // a valid image in one byte only. entry calls still reach the real driver.
  header_variant(vga256_driver& real, std::size_t at, std::uint8_t value) : real_(real) {
    std::copy(real.header().begin(), real.header().end(), header_.begin());
    header_[at] = value;
  }
  std::span<const std::uint8_t, driver_header_size> header() const override { return header_; }
  driver_reply entry(std::uint16_t function, const driver_call& call) override {
    return real_.entry(function, call);
  }

 private:
  vga256_driver& real_;
  std::array<std::uint8_t, driver_header_size> header_{};
};

struct kernel_bench : driver_bench {
  std::FILE* console = std::tmpfile();
  // Declared after console so the file already exists when the kernel is built, because members
  // initialise in declaration order.
  graphics_kernel kernel{bios, console};
  ~kernel_bench() { std::fclose(console); }

  // Flushes and rewinds before reading so everything the kernel wrote is read from the beginning.
  std::string console_text() {
    std::fflush(console);
    std::rewind(console);
    std::string text;
    for (int c; (c = std::fgetc(console)) != EOF;) text += static_cast<char>(c);
    return text;
  }
  void start() {
    kernel.installuserdriver("VGA256", detect_vga);
    kernel.registerfarbgidriver(driver);
    // start always passes detect_driver and mode 0 with an empty path.
    int driver_number = detect_driver, mode = 0;
    kernel.initgraph(driver_number, mode, "");
  }
};

TEST(GraphicsKernel, RegistrationChecksTheHeaderAgainstInstalledNames) {
  struct header_case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    bool accepted;
  };
  // 'V' and 'X' go to the same offset: the image with 'V' is accepted under the installed name
  // "vga256", while 'X' is refused.
  const std::vector<header_case> cases = {
      {"sound image", 0x8B, 'V', true},       {"signature", 0x01, 'x', false},
      {"old driver version", 0x86, 1, false}, {"newer kernel needed", 0x88, 2, false},
      {"other name", 0x8B, 'X', false},
  };
  for (const header_case& c : cases) {
    kernel_bench bench;
    bench.kernel.installuserdriver("vga256", detect_vga);
    header_variant image(bench.driver, c.at, c.value);
    // A positive return means the image was accepted.
    EXPECT_EQ(bench.kernel.registerfarbgidriver(image) > 0, c.accepted) << c.what;
  }
  kernel_bench late;
  // A bench with nothing installed must refuse even the unmodified driver.
  EXPECT_LT(late.kernel.registerfarbgidriver(late.driver), 0) << "registered before installed";
}

TEST(GraphicsKernel, InitgraphDetectsThenSetsTheDefaults) {
  kernel_bench bench;
  // Zeroing the fill pattern first shows that initgraph itself writes the all-ones default.
  bench.driver.variables.fill_pattern.fill(0);
  bench.start();
  EXPECT_EQ(bench.kernel.graphresult(), graph_ok);
  EXPECT_TRUE(bench.kernel.initialized());
  EXPECT_EQ(bench.hardware.video_mode, 0x13);
  EXPECT_EQ(bench.kernel.getmaxx(), 319);
  EXPECT_EQ(bench.kernel.getmaxy(), 199);
  const vga256_variables& v = bench.driver.variables;
  EXPECT_EQ(v.drawing_colour(), 255);
  EXPECT_EQ(v.fill_colour(), 255);
  EXPECT_EQ(v.background_colour(), 0);
  EXPECT_EQ(v.fill_pattern,
            (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(v.line_pattern, 0xFFFF);
  EXPECT_EQ(v.magnification_x, 1);
  EXPECT_EQ(v.magnification_y, 1);
  EXPECT_EQ(v.write_mode, 0);
  EXPECT_EQ(v.position_x, 0);
  EXPECT_EQ(v.clip, (std::array<std::int16_t, 4>{0, 0, 319, 199}));

  // In mode 2 the screen is 800 wide, so row 103 starts at offset 800 * 103 = 82400. That is past
  // one 65536-byte bank, so the pixel is read at at(1, 82400 - 65536 = 16864).
  bench.kernel.setgraphmode(2);
  EXPECT_EQ(bench.hardware.video_mode, 0x30);
  EXPECT_EQ(bench.kernel.getmaxx(), 799);
  bench.kernel.putpixel(0, 103, 5);
  EXPECT_EQ(bench.at(1, 800 * 103 - 65536), 5);
  bench.kernel.outtextxy(2, 10, "A");
  // The glyph's left edge is at x 2, and pixel (4, 10) lies in its top row.
  EXPECT_EQ(bench.pixel(4, 10), 255) << "top row of A is 30";
  bench.kernel.restorecrtmode();
  EXPECT_EQ(bench.hardware.video_mode, text_mode);
}

TEST(GraphicsKernel, MonochromeDisplayIsNotDetectedAndDrawingEndsTheRun) {
  kernel_bench bench;
  bench.hardware.display_code = 7;
  bench.start();
  EXPECT_EQ(bench.kernel.graphresult(), graph_not_detected);
  EXPECT_FALSE(bench.kernel.initialized());
  // Without a driver, setgraphmode and restorecrtmode must not end the run; only drawing does.
  bench.kernel.setgraphmode(0);
  bench.kernel.restorecrtmode();
  EXPECT_EQ(bench.hardware.video_mode, text_mode);
  try {
    bench.kernel.putpixel(1, 1, 1);
    FAIL() << "drawing before initialisation went on";
  } catch (const program_exit& exit) {
    // Drawing before initialisation exits with status 255 after writing the console message.
    EXPECT_EQ(exit.status, 255);
  }
  EXPECT_EQ(bench.console_text(), "graphics not initialized\n");
}

TEST(GraphicsKernel, TextBeforeInitialisationIsReportedToo) {
  kernel_bench bench;
  EXPECT_THROW(bench.kernel.outtextxy(0, 0, "x"), program_exit);
  EXPECT_EQ(bench.console_text(), "graphics not initialized\n");
}

}  // namespace
