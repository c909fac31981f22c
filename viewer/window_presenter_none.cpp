#include "viewer/window_presenter.h"

// Built without window support: the screen is shown in the terminal only.
std::unique_ptr<window_presenter> open_window_presenter(int, int) { return nullptr; }
