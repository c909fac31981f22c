// Raw image files from the fuzzer go through the viewer's whole run: header,
// mode choice, records, palette reduction and drawing on the emulated card,
// with keys that never wait and nothing shown.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "viewer/command_line.h"
#include "viewer/graphics_kernel.h"
#include "viewer/key_input.h"
#include "viewer/program_exit.h"
#include "viewer/rawview.h"
#include "viewer/vga256_driver.h"
#include "viewer/vga_hardware.h"
#include "viewer/video_bios.h"

namespace {

class no_keys : public key_input {
 public:
  void wait_for_key() override {}
};

// The viewer opens its picture by name: each input is written to one
// in-memory file, named through /proc.
struct picture_file {
  int fd = memfd_create("picture.raw", 0);
  std::string name = "/proc/self/fd/" + std::to_string(fd);

  bool hold(const uint8_t* data, std::size_t size) {
    if (fd < 0 || ftruncate(fd, 0) != 0) return false;
    std::size_t written = 0;
    while (written < size) {
      const ssize_t got = pwrite(fd, data + written, size - written, static_cast<off_t>(written));
      if (got <= 0) return false;
      written += static_cast<std::size_t>(got);
    }
    return true;
  }
};

std::FILE* console() {
  static std::FILE* null_console = std::fopen("/dev/null", "w");
  return null_console;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static picture_file picture;
  if (!picture.hold(data, size) || console() == nullptr) return 0;
  // One card for all inputs: making its half megabyte of video memory anew
  // each time would cost more than the run. Every run sets a mode, which
  // clears the memory and the colour registers the run reads; the graphics
  // layer and the driver start fresh.
  static vga_hardware hardware;
  static video_bios bios(hardware);
  graphics_kernel kernel(bios, console());
  vga256_driver driver(bios);
  no_keys keys;
  // Notes for a person (a file cut short, advice) would only flood the log.
  viewer_platform platform{kernel, driver, keys, console(), nullptr, console()};
  command_line arguments;
  arguments.program = "rawview";
  arguments.files.push_back(picture.name);
  try {
    run_rawview(arguments, platform);
  } catch (const program_exit&) {
    // The graphics layer ending the run is one of the viewer's outcomes.
  }
  return 0;
}
