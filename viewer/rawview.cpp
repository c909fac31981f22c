#include "viewer/rawview.h"

#include <sys/stat.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "viewer/vga256_direct.h"

namespace {

constexpr char driver_name[] = "VGA256";
constexpr int advice_threshold = 240;

struct display_mode {
  int driver_mode;
  int height;
  bool warn;
};

// The graphics mode for a picture width; none for widths no mode shows.
std::optional<display_mode> mode_for_width(int width) {
  switch (width) {
    case 320:
      return display_mode{0, 200, false};
    case 640:
      return display_mode{1, 480, true};
    case 800:
      return display_mode{2, 600, true};
    default:
      return std::nullopt;
  }
}

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using picture_file = std::unique_ptr<std::FILE, file_closer>;

// Reads up to size bytes; those the file cannot give are 0. True when all
// were read.
bool read_bytes(std::FILE* file, std::uint8_t* into, std::size_t size) {
  const std::size_t got = size == 0 ? 0 : std::fread(into, 1, size, file);
  for (std::size_t i = got; i < size; ++i) into[i] = 0;
  return got == size;
}

std::int16_t read_word(std::FILE* file) {
  std::uint8_t bytes[2];
  read_bytes(file, bytes, 2);
  return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

class viewer_run {
 public:
  viewer_run(viewer_platform& platform, std::FILE* file) : p_(platform), file_(file) {}

  int run();

 private:
  void register_display_driver();
  void enter_graphics(const display_mode& mode);
  int display_loop(const std::optional<display_mode>& mode);
  int palette_exhausted();
  void print(const char* text) { std::fputs(text, p_.console); }
  void wait_for_key() {
    std::fflush(p_.console);
    p_.keys.wait_for_key();
  }

  viewer_platform& p_;
  std::FILE* file_;
  color_palette palette_;
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
};

void viewer_run::register_display_driver() {
  palette_.reset();
  p_.kernel.installuserdriver(driver_name, detect_vga);
  p_.kernel.registerfarbgidriver(p_.driver);
}

void viewer_run::enter_graphics(const display_mode& mode) {
  if (mode.warn) {
    print("Warning: This mode is only supported on Designer VGA!\n");
    print("  **** press any key to continue **** or CNTRL-C to break\n");
    wait_for_key();
  }
  int driver = detect_driver;
  int detected_mode = 0;
  p_.kernel.initgraph(driver, detected_mode, "");
  p_.kernel.setgraphmode(mode.driver_mode);
}

int viewer_run::palette_exhausted() {
  load_dac_block(p_.driver.bios(), palette_.table());
  p_.kernel.outtextxy(2, 10, "\nPalette array index exceeded 256.\n");
  wait_for_key();
  p_.kernel.restorecrtmode();
  return 1;
}

int viewer_run::display_loop(const std::optional<display_mode>& mode) {
  // Sized from the header: a record holds width bytes per colour.
  const std::size_t width = static_cast<std::size_t>(width_);
  std::vector<std::uint8_t> red(width), green(width), blue(width);
  // Rows past the mode's last one are matched but not plotted; without a
  // mode every row goes to the graphics layer, which reports it.
  const long visible_rows = mode ? mode->height : -1;
  for (long row = 0;; ++row) {
    std::uint8_t number_bytes[2];
    const std::size_t got = std::fread(number_bytes, 1, 2, file_);
    if (got == 0) break;
    if (got == 1) number_bytes[1] = 0;
    const auto scanline = static_cast<std::int16_t>(number_bytes[0] | number_bytes[1] << 8);
    if (scanline >= height_) {
      // Back to text mode first, so the message is seen on the console.
      p_.kernel.restorecrtmode();
      print("Faulty data file.\n");
      return 1;
    }
    // A record cut short reads as 0 where it is missing and is the last.
    bool whole = got == 2;
    for (std::vector<std::uint8_t>* buffer : {&red, &green, &blue}) {
      whole = read_bytes(file_, buffer->data(), width) && whole;
    }
    for (std::size_t column = 0; column < width; ++column) {
      const std::optional<std::uint8_t> index =
          palette_.match_palette(red[column], green[column], blue[column]);
      if (!index) return palette_exhausted();
      if (visible_rows < 0 || row < visible_rows) {
        p_.kernel.putpixel(static_cast<int>(column), static_cast<int>(row), *index);
      }
    }
    if (p_.presenter != nullptr) p_.presenter->tick();
    if (!whole) break;
  }
  return 0;
}

int viewer_run::run() {
  register_display_driver();
  width_ = read_word(file_);
  height_ = read_word(file_);
  if (width_ < 0 || height_ < 0) {
    print("Faulty data file.\n");
    return 1;
  }
  print("RAWVIEW - image post-processor for the vexa ray tracer\n");
  std::fprintf(p_.console, "  Image file resolution is: %d  by  %d\n", width_, height_);
  print("  If get message about Palette array > 256, change TOLERANCE\n");
  print(" >>>>> press any key to start image display <<<<<\n");
  wait_for_key();
  const std::optional<display_mode> mode = mode_for_width(width_);
  if (mode) enter_graphics(*mode);
  if (const int status = display_loop(mode); status != 0) return status;
  load_dac_block(p_.driver.bios(), palette_.table());
  wait_for_key();
  p_.kernel.restorecrtmode();
  std::fprintf(p_.console, "The last DAC color entry used in the image was %d.\n",
               palette_.next_entry());
  if (palette_.next_entry() < advice_threshold) {
    print(" >> Adjust TOLERANCE to achieve better utilization of color set\n");
  }
  return 0;
}

// A directory opens for reading on Linux but gives no bytes: it is no file
// to show, not an empty picture.
bool is_directory(std::FILE* file) {
  struct stat info;
  return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

int run_rawview(const command_line& arguments, viewer_platform& platform) {
  if (arguments.files.size() != 1 || arguments.faulty) {
    std::fputs("RAWVIEW - ray-trace post-processor for 256-colour VGA\n", platform.console);
    std::fprintf(platform.console, "Usage: %s filename.RAW\n", arguments.program.c_str());
    return 1;
  }
  const std::string& name = arguments.files.front();
  picture_file file(std::fopen(name.c_str(), "rb"));
  if (!file || is_directory(file.get())) {
    std::fprintf(platform.console, "Couldn't open file %s\n", name.c_str());
    return 1;
  }
  viewer_run run(platform, file.get());
  return run.run();
}
