// rawview in the browser: the viewer's own run on the emulated VGA, with
// every key wait answered at once and, in place of a window, the screen as
// it stood when graphics mode was left written to SCREEN_FILE for the page:
// width and height (16-bit little-endian) followed by 8-bit red, green and
// blue bytes, row after row. Nothing is written when no graphics mode was
// entered.
#include <cstdio>
#include <optional>

#include "viewer/command_line.h"
#include "viewer/graphics_kernel.h"
#include "viewer/key_input.h"
#include "viewer/program_exit.h"
#include "viewer/rawview.h"
#include "viewer/screen_image.h"
#include "viewer/vga256_driver.h"

namespace {

constexpr const char* SCREEN_FILE = "screen.rgb";

class keys_always_pressed : public key_input {
 public:
  void wait_for_key() override {}
};

bool is_graphics(std::uint8_t mode) { return graphics_mode_geometry(mode).width != 0; }

// Keeps the last picture shown in a graphics mode.
class screen_keeper : public mode_observer {
 public:
  explicit screen_keeper(const vga_hardware& hardware) : hardware_(hardware) {}

  void before_mode_set(std::uint8_t old_mode, std::uint8_t new_mode) override {
    if (is_graphics(old_mode) && !is_graphics(new_mode)) keep();
  }
  void after_mode_set(std::uint8_t, std::uint8_t) override {}

  // A run that ended in graphics mode shows what it drew until then.
  void keep_if_shown() {
    if (is_graphics(hardware_.video_mode)) keep();
  }
  const std::optional<rgb_image>& screen() const { return screen_; }

 private:
  void keep() { screen_ = capture_screen(hardware_); }

  const vga_hardware& hardware_;
  std::optional<rgb_image> screen_;
};

bool write_screen(const rgb_image& image) {
  std::FILE* file = std::fopen(SCREEN_FILE, "wb");
  if (file == nullptr) return false;
  const unsigned char header[4] = {static_cast<unsigned char>(image.width & 0xFF),
                                   static_cast<unsigned char>(image.width >> 8),
                                   static_cast<unsigned char>(image.height & 0xFF),
                                   static_cast<unsigned char>(image.height >> 8)};
  bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
  ok = std::fwrite(image.rgb.data(), 1, image.rgb.size(), file) == image.rgb.size() && ok;
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  const command_line arguments = parse_command_line(argc, argv);
  vga_hardware hardware;
  video_bios bios(hardware);
  screen_keeper keeper(hardware);
  bios.set_observer(&keeper);
  graphics_kernel kernel(bios, stdout);
  vga256_driver driver(bios);
  keys_always_pressed keys;
  viewer_platform platform{kernel, driver, keys, stdout};
  int status = 0;
  try {
    status = run_rawview(arguments, platform);
  } catch (const program_exit& exit) {
    status = exit.status;
  }
  keeper.keep_if_shown();
  if (keeper.screen() && !write_screen(*keeper.screen())) {
    std::printf("Couldn't write file %s\n", SCREEN_FILE);
    if (status == 0) status = 1;
  }
  std::fflush(stdout);
  return status;
}
