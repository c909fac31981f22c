#include "viewer/window_presenter.h"

#include <cstdlib>

// Built without window support: the screen is shown in the terminal only.
std::unique_ptr<window_presenter> open_window_presenter(int, int, std::string& why) {
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0') why = "rawview was built without SDL2";
  return nullptr;
}
