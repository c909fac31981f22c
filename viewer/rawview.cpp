#include "viewer/rawview.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <memory>
#include <vector>

#include "viewer/quantizer.h"
#include "viewer/screen_presenter.h"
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

// A 16-bit little-endian word, 0 where the file cannot give its bytes.
// False when it could not give both.
bool read_word(std::FILE* file, std::int16_t& word) {
  std::uint8_t bytes[2];
  const bool whole = read_bytes(file, bytes, 2);
  word = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
  return whole;
}

// One scanline record: width bytes of red, then green, then blue.
struct scanline_record {
  explicit scanline_record(std::size_t width) : red(width), green(width), blue(width) {}
  std::vector<std::uint8_t> red, green, blue;
};

enum class record_state {
  none,    // the file has no more bytes
  faulty,  // its scanline number is not below the height
  whole,
  cut,  // cut short by the end of the file: read as 0 where missing, the last
};

record_state read_record(std::FILE* file, std::int16_t height, scanline_record& record) {
  std::uint8_t number_bytes[2];
  const std::size_t got = std::fread(number_bytes, 1, 2, file);
  if (got == 0) return record_state::none;
  if (got == 1) number_bytes[1] = 0;
  const auto scanline = static_cast<std::int16_t>(number_bytes[0] | number_bytes[1] << 8);
  if (scanline >= height) return record_state::faulty;
  bool whole = got == 2;
  for (std::vector<std::uint8_t>* buffer : {&record.red, &record.green, &record.blue}) {
    whole = read_bytes(file, buffer->data(), buffer->size()) && whole;
  }
  return whole ? record_state::whole : record_state::cut;
}

class viewer_run {
 public:
  viewer_run(const command_line& arguments, viewer_platform& platform, std::FILE* file)
      : arguments_(arguments), p_(platform), file_(file), palette_(arguments.tolerance) {}

  int run();

 private:
  void register_display_driver();
  void enter_graphics(const display_mode& mode);
  int display_loop(const std::optional<display_mode>& mode);
  // False when the palette has no entry left for a colour.
  bool plot_record(const scanline_record& record, long row, long visible_rows);
  void keep_record(const scanline_record& record);
  bool plot_quantized(int rows);
  int palette_exhausted();
  void report();
  void print(const std::string& text);
  void note(const std::string& text);
  // The screen cannot tell a file cut short from a picture that ends there.
  void note_cut_short(const char* where) {
    note("rawview: " + arguments_.files.front() + " ends inside " + where + "\n");
  }
  void wait_for_key() {
    flush_console(p_);
    p_.keys.wait_for_key();
  }
  bool quantizing(const std::optional<display_mode>& mode) const {
    return arguments_.quantize && mode.has_value();
  }

  const command_line& arguments_;
  viewer_platform& p_;
  std::FILE* file_;
  color_palette palette_;
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
  // --quantize: the visible rows, kept until the whole file is read.
  std::vector<std::uint8_t> kept_;
  std::optional<quantized_picture> quantized_;
};

void viewer_run::print(const std::string& text) {
  std::fputs(text.c_str(), p_.console);
  if (p_.presenter != nullptr) p_.presenter->console_text(text);
}

void viewer_run::note(const std::string& text) {
  flush_console(p_);
  std::fputs(text.c_str(), p_.errors);
  std::fflush(p_.errors);
}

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
  // The graphics screen may be out of sight (a small terminal, a saved PNG).
  note("Palette array index exceeded 256.\n");
  note("rawview: the picture has more colours than 255 entries hold at tolerance " +
       std::to_string(palette_.tolerance()) + ": try a larger --tolerance, or --quantize\n");
  wait_for_key();
  p_.kernel.restorecrtmode();
  return 1;
}

bool viewer_run::plot_record(const scanline_record& record, long row, long visible_rows) {
  const std::size_t width = record.red.size();
  for (std::size_t column = 0; column < width; ++column) {
    const std::optional<std::uint8_t> index =
        palette_.match_palette(record.red[column], record.green[column], record.blue[column]);
    if (!index) return false;
    if (visible_rows < 0 || row < visible_rows) {
      p_.kernel.putpixel(static_cast<int>(column), static_cast<int>(row), *index);
    }
  }
  return true;
}

void viewer_run::keep_record(const scanline_record& record) {
  for (std::size_t column = 0; column < record.red.size(); ++column) {
    kept_.push_back(record.red[column]);
    kept_.push_back(record.green[column]);
    kept_.push_back(record.blue[column]);
  }
}

// The kept rows through the quantizer's palette, plotted as the tolerance
// reduction would plot them.
bool viewer_run::plot_quantized(int rows) {
  quantized_ = quantize_picture(kept_, width_, rows, arguments_.dither);
  if (!quantized_) return false;
  const std::vector<std::uint8_t>& indices = quantized_->indices;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    p_.kernel.putpixel(static_cast<int>(i % width_), static_cast<int>(i / width_), indices[i]);
  }
  return true;
}

int viewer_run::display_loop(const std::optional<display_mode>& mode) {
  // Sized from the header: a record holds width bytes per colour.
  scanline_record record(static_cast<std::size_t>(width_));
  // Rows past the mode's last one are matched but not plotted; without a
  // mode every row goes to the graphics layer, which reports it.
  const long visible_rows = mode ? mode->height : -1;
  const bool quantize = quantizing(mode);
  long row = 0;
  record_state state = record_state::whole;
  for (; state == record_state::whole; ++row) {
    state = read_record(file_, height_, record);
    if (state == record_state::none) break;
    if (state == record_state::faulty) {
      // Back to text mode first, so the message is seen on the console.
      p_.kernel.restorecrtmode();
      print("Faulty data file.\n");
      return 1;
    }
    if (!quantize) {
      if (!plot_record(record, row, visible_rows)) return palette_exhausted();
    } else if (row < visible_rows) {
      keep_record(record);
    }
    if (p_.presenter != nullptr) p_.presenter->tick();
  }
  if (state == record_state::cut) note_cut_short("a record");
  if (quantize && !plot_quantized(static_cast<int>(std::min(row, visible_rows)))) {
    p_.kernel.restorecrtmode();
    note("rawview: the picture's colours could not be quantized\n");
    return 1;
  }
  return 0;
}

void viewer_run::report() {
  const int used = quantized_ ? quantized_->entries : palette_.next_entry();
  print("The last DAC color entry used in the image was " + std::to_string(used) + ".\n");
  if (used >= advice_threshold) return;
  print(" >> Adjust TOLERANCE to achieve better utilization of color set\n");
  if (!quantized_ && palette_.tolerance() > 0) {
    note("rawview: to use more of the palette, give a --tolerance below " +
         std::to_string(palette_.tolerance()) + ", or --quantize\n");
  }
}

int viewer_run::run() {
  register_display_driver();
  const bool whole_width = read_word(file_, width_);
  const bool whole_header = read_word(file_, height_) && whole_width;
  if (!whole_header) note_cut_short("its header");
  if (width_ < 0 || height_ < 0) {
    print("Faulty data file.\n");
    return 1;
  }
  print("RAWVIEW - image post-processor for the vexa ray tracer\n");
  print("  Image file resolution is: " + std::to_string(width_) + "  by  " +
        std::to_string(height_) + "\n");
  print("  If get message about Palette array > 256, change TOLERANCE\n");
  print(" >>>>> press any key to start image display <<<<<\n");
  wait_for_key();
  const std::optional<display_mode> mode = mode_for_width(width_);
  if (mode) enter_graphics(*mode);
  if (const int status = display_loop(mode); status != 0) return status;
  load_dac_block(p_.driver.bios(), quantized_ ? quantized_->table : palette_.table());
  wait_for_key();
  p_.kernel.restorecrtmode();
  report();
  return 0;
}

// A directory opens for reading on Linux but gives no bytes: it is no file
// to show, not an empty picture.
bool is_directory(std::FILE* file) {
  struct stat info;
  return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
}

int usage(const command_line& arguments, viewer_platform& platform) {
  std::fputs("RAWVIEW - ray-trace post-processor for 256-colour VGA\n", platform.console);
  std::fprintf(platform.console, "Usage: %s filename.RAW\n", arguments.program.c_str());
  flush_console(platform);
  for (const std::string& complaint : arguments.complaints) {
    std::fprintf(platform.errors, "%s\n", complaint.c_str());
  }
  std::fprintf(platform.errors, "Usage: %s %s\n", arguments.program.c_str(), option_synopsis);
  return 1;
}

}  // namespace

void flush_console(viewer_platform& platform) {
  if (std::fflush(platform.console) != 0 && platform.console_error == 0) {
    platform.console_error = errno != 0 ? errno : EIO;
  }
}

int run_rawview(const command_line& arguments, viewer_platform& platform) {
  switch (arguments.action) {
    case command_action::help:
      std::fputs(help_text(arguments.program).c_str(), platform.console);
      return 0;
    case command_action::version:
      std::fputs(version_text, platform.console);
      return 0;
    case command_action::usage:
      return usage(arguments, platform);
    case command_action::run:
      break;
  }
  if (arguments.quantize && !quantizer_available()) {
    std::fputs(
        "rawview: --quantize and --dither need libimagequant, which this rawview was built "
        "without\n",
        platform.errors);
    return 1;
  }
  const std::string& name = arguments.files.front();
  picture_file file(std::fopen(name.c_str(), "rb"));
  if (!file || is_directory(file.get())) {
    std::fprintf(platform.console, "Couldn't open file %s\n", name.c_str());
    return 1;
  }
  viewer_run run(arguments, platform, file.get());
  return run.run();
}
