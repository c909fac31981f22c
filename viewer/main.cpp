#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "viewer/command_line.h"
#include "viewer/graphics_kernel.h"
#include "viewer/key_input.h"
#include "viewer/program_exit.h"
#include "viewer/rawview.h"
#include "viewer/screen_presenter.h"
#include "viewer/vga256_driver.h"

namespace {
// A standard stream that was closed would hand its descriptor to the raw
// file, and a key wait would then eat picture bytes.
void keep_standard_streams_open() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1) {
      const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
      if (opened != fd && opened >= 0) close(opened);
    }
  }
}

// FILE.RAW's screen goes to FILE.png beside it when nothing else shows it.
std::string fallback_png_name(const std::string& raw_name) {
  const std::size_t slash = raw_name.rfind('/');
  const std::size_t dot = raw_name.rfind('.');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  const bool has_extension = dot != std::string::npos && dot > base;
  std::string name = (has_extension ? raw_name.substr(0, dot) : raw_name) + ".png";
  if (name == raw_name) name += ".png";
  return name;
}

// Messages that never reached standard output fail the run, with the reason
// on standard error.
int check_standard_output(viewer_platform& platform, int status) {
  flush_console(platform);
  if (platform.console_error == 0 && std::ferror(platform.console) == 0) return status;
  const int reason = platform.console_error != 0 ? platform.console_error : EIO;
  std::fprintf(platform.errors, "rawview: cannot write standard output: %s\n",
               std::strerror(reason));
  return status == 0 ? 1 : status;
}
}  // namespace

int main(int argc, char** argv) {
  keep_standard_streams_open();
  // A reader of standard output that went away is reported at the end
  // instead of killing the run.
  std::signal(SIGPIPE, SIG_IGN);
  const command_line arguments = parse_command_line(argc, argv);
  vga_hardware hardware;
  video_bios bios(hardware);
  presenter_options options;
  options.png_path = arguments.png_path;
  if (arguments.files.size() == 1)
    options.fallback_png_path = fallback_png_name(arguments.files[0]);
  screen_presenter presenter(hardware, stdout, stderr, options);
  bios.set_observer(&presenter);
  graphics_kernel kernel(bios, stdout);
  vga256_driver driver(bios);
  console_keys keys(presenter, arguments.no_wait);
  viewer_platform platform{kernel, driver, keys, stdout, &presenter};
  int status = 0;
  try {
    status = run_rawview(arguments, platform);
  } catch (const program_exit& exit) {
    status = exit.status;
  }
  if (!presenter.png_written_ok()) {
    std::printf("Couldn't write file %s\n", arguments.png_path->c_str());
    if (status == 0) status = 1;
  }
  return check_standard_output(platform, status);
}
