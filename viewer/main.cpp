#include <cstdio>

#include "viewer/command_line.h"
#include "viewer/graphics_kernel.h"
#include "viewer/key_input.h"
#include "viewer/program_exit.h"
#include "viewer/rawview.h"
#include "viewer/screen_presenter.h"
#include "viewer/vga256_driver.h"

int main(int argc, char** argv) {
  const command_line arguments = parse_command_line(argc, argv);
  vga_hardware hardware;
  video_bios bios(hardware);
  presenter_options options;
  options.png_path = arguments.png_path;
  screen_presenter presenter(hardware, stdout, options);
  bios.set_observer(&presenter);
  graphics_kernel kernel(bios, stdout);
  vga256_driver driver(bios);
  console_keys keys(presenter);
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
  std::fflush(stdout);
  return status;
}
