// Whole runs of rawview's window on a virtual X server (Xvfb), driven by
// xdotool and photographed with xwd. Skipped where those are missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/viewer/viewer_test_support.h"
#include "viewer/text_screen.h"

namespace {

using colour = std::array<std::uint8_t, 3>;
using namespace std::chrono_literals;

constexpr int root_width = 1024;
constexpr int root_height = 768;

bool have(const char* program) {
  return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

int lowest_bit(std::uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// A true-colour window dump as xwd writes it: a big-endian header, the
// colour map, then the pixels in the byte order the header names.
std::optional<rgb_image> read_xwd(const std::string& data) {
  if (data.size() < 100) return std::nullopt;
  auto field = [&data](int index) { return big_endian(data, static_cast<std::size_t>(index) * 4); };
  const std::uint32_t header_size = field(0), width = field(4), height = field(5);
  const std::uint32_t byte_order = field(7), bits_per_pixel = field(11);
  const std::uint32_t bytes_per_line = field(12);
  const std::uint32_t masks[3] = {field(14), field(15), field(16)};
  const std::uint32_t colours = field(19);
  const std::uint32_t pixel_bytes = bits_per_pixel / 8;
  if (pixel_bytes < 3 || pixel_bytes > 4 || bytes_per_line < width * pixel_bytes)
    return std::nullopt;
  const std::size_t start = header_size + colours * 12;
  if (data.size() < start + static_cast<std::size_t>(bytes_per_line) * height) return std::nullopt;
  rgb_image image{static_cast<int>(width), static_cast<int>(height), {}};
  image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = start + static_cast<std::size_t>(y) * bytes_per_line + x * pixel_bytes;
      std::uint32_t pixel = 0;
      for (std::uint32_t b = 0; b < pixel_bytes; ++b) {
        const std::uint32_t byte = static_cast<std::uint8_t>(data[at + b]);
        pixel |= byte_order == 0 ? byte << (8 * b) : byte << (8 * (pixel_bytes - 1 - b));
      }
      for (int c = 0; c < 3; ++c) {
        image.rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
            static_cast<std::uint8_t>((pixel & masks[c]) >> lowest_bit(masks[c]));
      }
    }
  }
  return image;
}

// The part of a picture from (left, top), width x height.
rgb_image crop(const rgb_image& image, int left, int top, int width, int height) {
  rgb_image part{width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 3; ++c) {
        part.rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
            image.rgb[(static_cast<std::size_t>(top + y) * image.width + left + x) * 3 + c];
      }
    }
  }
  return part;
}

rgb_image enlarged(const rgb_image& image, int scale) {
  rgb_image big{image.width * scale, image.height * scale, {}};
  big.rgb.resize(static_cast<std::size_t>(big.width) * big.height * 3);
  for (int y = 0; y < big.height; ++y) {
    for (int x = 0; x < big.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        big.rgb[(static_cast<std::size_t>(y) * big.width + x) * 3 + c] =
            image.rgb[(static_cast<std::size_t>(y / scale) * image.width + x / scale) * 3 + c];
      }
    }
  }
  return big;
}

class WindowUnderXvfb : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!have("Xvfb") || !have("xdotool") || !have("xwd")) return;
    // Test programs run side by side: each tries display numbers of its
    // own, and Xvfb refuses one whose lock another server holds.
    for (int attempt = 0; attempt < 20 && display_.empty(); ++attempt) {
      start_server(100 + (static_cast<int>(getpid()) * 7 + attempt * 13) % 800);
    }
  }

  // Starts Xvfb on the display; display_ stays empty when it does not come up.
  static void start_server(int number) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    const pid_t server = fork();
    if (server == 0) {
      close(pipe_ends[0]);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      const std::string display = ":" + std::to_string(number);
      const std::string fd = std::to_string(pipe_ends[1]);
      const std::string screen =
          std::to_string(root_width) + "x" + std::to_string(root_height) + "x24";
      execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
             screen.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_ends[1]);
    // Xvfb writes its display number once it accepts clients, and ends
    // without a word when the display is taken.
    std::string written;
    pollfd ready{pipe_ends[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 20000) > 0 && read(pipe_ends[0], &c, 1) == 1 && c != '\n') written += c;
    close(pipe_ends[0]);
    if (written == std::to_string(number)) {
      server_ = server;
      display_ = ":" + written;
    } else if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }

  static void TearDownTestSuite() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    server_ = -1;
    display_.clear();
  }

  void SetUp() override {
    if (display_.empty()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd (x11-apps)";
  }

  void TearDown() override {
    if (viewer_ > 0) {
      kill(viewer_, SIGKILL);
      waitpid(viewer_, nullptr, 0);
    }
  }

  static std::string x_output(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(("DISPLAY=" + display_ + " " + command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
    return out;
  }

  // Starts rawview on the picture with its standard input on /dev/null, so
  // only the window can give keys.
  void launch(const std::vector<std::uint8_t>& file, const std::vector<std::string>& options) {
    // A run that only prints its version makes the directory.
    dir_ = run_viewer_in(file, "--version").dir;
    std::vector<std::string> arguments = {RAWVIEW_BINARY};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back("picture.raw");
    viewer_ = fork();
    if (viewer_ == 0) {
      const int in = open("/dev/null", O_RDONLY);
      const int out = open((dir_ + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open((dir_ + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || chdir(dir_.c_str()) != 0) _exit(126);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      setenv("DISPLAY", display_.c_str(), 1);
      // Under the sanitizers: the X and GL libraries that SDL loads and
      // unloads leave a few bytes behind. rawview's own leaks are checked
      // by the runs without a window.
      const char* sanitizer = std::getenv("ASAN_OPTIONS");
      const std::string options =
          std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0";
      setenv("ASAN_OPTIONS", options.c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("SDL_VIDEODRIVER");
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }

  // The rawview window's id, once it is shown.
  std::string window() {
    std::string id = x_output("timeout 20 xdotool search --sync --onlyvisible --name '^rawview$'");
    id = id.substr(0, id.find('\n'));
    if (!id.empty()) x_output("xdotool windowfocus --sync " + id);
    return id;
  }

  std::map<std::string, int> geometry(const std::string& id) {
    std::map<std::string, int> values;
    std::istringstream lines(x_output("xdotool getwindowgeometry --shell " + id));
    std::string line;
    while (std::getline(lines, line)) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos)
        values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    }
    return values;
  }

  void press(const std::string& keys) { x_output("xdotool key " + keys); }

  std::optional<rgb_image> screenshot() { return read_xwd(x_output("xwd -root -silent")); }

  // Waits until the screen shows the image at the centre of the screen;
  // the last screenshot's part where it should be.
  rgb_image wait_for_centred(const rgb_image& expected) {
    const int left = (root_width - expected.width) / 2;
    const int top = (root_height - expected.height) / 2;
    rgb_image seen;
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < give_up) {
      if (const std::optional<rgb_image> shot = screenshot()) {
        seen = crop(*shot, left, top, expected.width, expected.height);
        if (seen.rgb == expected.rgb) break;
      }
      std::this_thread::sleep_for(50ms);
    }
    return seen;
  }

  // rawview's exit status, or -SIGNAL when a signal ended it.
  int wait_for_exit() {
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    int status = 0;
    while (std::chrono::steady_clock::now() < give_up) {
      if (waitpid(viewer_, &status, WNOHANG) == viewer_) {
        viewer_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1000;
  }

  static pid_t server_;
  static std::string display_;
  pid_t viewer_ = -1;
  std::string dir_;
};

pid_t WindowUnderXvfb::server_ = -1;
std::string WindowUnderXvfb::display_;

rgb_image text_screen_showing(const std::string& text) {
  text_screen screen;
  screen.write(text);
  return screen.render();
}

// Stripes of eight colours, far enough apart that each keeps its own
// palette entry, and the screen they give with the palette loaded.
raw_picture striped(std::int16_t width, int rows, rgb_image& screen, int screen_height) {
  const std::vector<colour> colours = {{63, 0, 0},  {0, 63, 0},  {0, 0, 63},   {63, 63, 0},
                                       {0, 63, 63}, {63, 0, 63}, {40, 40, 40}, {20, 40, 60}};
  raw_picture picture(width, static_cast<std::int16_t>(rows));
  screen =
      rgb_image{width, screen_height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * screen_height * 3)};
  for (int y = 0; y < rows; ++y) {
    std::vector<colour> row;
    for (int x = 0; x < width; ++x) {
      const colour c = colours[static_cast<std::size_t>((x / 16 + y / 10) % 8)];
      row.push_back(c);
      const colour s = shown(c[0], c[1], c[2]);
      std::copy(s.begin(), s.end(),
                screen.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 3);
    }
    picture.record(static_cast<std::int16_t>(y), row);
  }
  return picture;
}

TEST_F(WindowUnderXvfb, WholeRunInTheWindowAtEverySize) {
  struct size_case {
    std::int16_t width;
    int height;
    int scale;
  };
  for (const size_case& c : std::vector<size_case>{{320, 200, 2}, {640, 480, 1}, {800, 600, 1}}) {
    rgb_image expected;
    const raw_picture picture = striped(c.width, 50, expected, c.height);
    launch(picture.bytes, {"--png", "screen.png"});
    const std::string id = window();
    ASSERT_FALSE(id.empty()) << c.width << ": no window";

    // Text mode: the messages on the text screen, the window in the middle.
    std::string text = header_lines(c.width, 50);
    rgb_image want = text_screen_showing(text);
    EXPECT_EQ(wait_for_centred(want).rgb, want.rgb) << c.width << ": text screen";
    // Modifier keys alone are no key; a space is.
    press("shift");
    press("ctrl");
    press("space");
    if (c.width != 320) {
      text += designer_warning();
      want = text_screen_showing(text);
      EXPECT_EQ(wait_for_centred(want).rgb, want.rgb) << c.width << ": warning";
      press("space");
    }

    // Graphics mode: the picture in its true colours, centred at its size.
    want = enlarged(expected, c.scale);
    const rgb_image shown_in_window = wait_for_centred(want);
    EXPECT_EQ(shown_in_window.rgb, want.rgb) << c.width << ": picture";
    const auto where = geometry(id);
    EXPECT_EQ(where.at("WIDTH"), c.width * c.scale);
    EXPECT_EQ(where.at("HEIGHT"), c.height * c.scale);
    EXPECT_EQ(where.at("X"), (root_width - c.width * c.scale) / 2);
    EXPECT_EQ(where.at("Y"), (root_height - c.height * c.scale) / 2);
    press("space");

    ASSERT_EQ(wait_for_exit(), 0) << c.width;
    EXPECT_EQ(
        read_text(dir_ + ".out"),
        header_lines(c.width, 50) + (c.width != 320 ? designer_warning() : "") + report_lines(9));
    EXPECT_EQ(read_text(dir_ + ".err"), advice_note(9));
    // The window showed what --png saved.
    rgb_image saved;
    ASSERT_TRUE(read_png(dir_ + "/screen.png", saved)) << c.width;
    EXPECT_EQ(enlarged(saved, c.scale).rgb, shown_in_window.rgb) << c.width;
  }
}

TEST_F(WindowUnderXvfb, CtrlCInTheWindowBreaksOffTheRun) {
  rgb_image expected;
  launch(striped(320, 10, expected, 200).bytes, {"--png", "screen.png"});
  const std::string id = window();
  ASSERT_FALSE(id.empty());
  const rgb_image want = text_screen_showing(header_lines(320, 10));
  EXPECT_EQ(wait_for_centred(want).rgb, want.rgb);
  press("ctrl+c");
  EXPECT_EQ(wait_for_exit(), -SIGINT);
  EXPECT_EQ(read_text(dir_ + ".out"), header_lines(320, 10));
  EXPECT_EQ(access((dir_ + "/screen.png").c_str(), F_OK), -1) << "broken off before the picture";
}

TEST_F(WindowUnderXvfb, NoWaitRunsThroughWithoutKeys) {
  rgb_image expected;
  launch(striped(320, 10, expected, 200).bytes, {"--no-wait", "--png", "screen.png"});
  ASSERT_EQ(wait_for_exit(), 0);
  EXPECT_EQ(read_text(dir_ + ".out"), header_lines(320, 10) + report_lines(9));
  EXPECT_EQ(read_text(dir_ + ".err"), advice_note(9));
  rgb_image saved;
  ASSERT_TRUE(read_png(dir_ + "/screen.png", saved));
  EXPECT_EQ(saved.rgb, expected.rgb);
}

}  // namespace
