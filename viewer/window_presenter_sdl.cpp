#include <SDL.h>

#include <cstdlib>
#include <initializer_list>

#include "viewer/window_presenter.h"

namespace {

bool display_named() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Small modes are shown enlarged so the picture is not tiny on the desktop.
int window_scale(int width) { return width <= 320 ? 2 : 1; }

class sdl_window : public window_presenter {
 public:
  ~sdl_window() override {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool open(int width, int height) {
    const int scale = window_scale(width);
    window_ = SDL_CreateWindow("rawview", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width * scale, height * scale, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return false;
    return true;
  }

  void show(const rgb_image& image) override {
    if (image.width <= 0 || image.height <= 0) return;
    if (texture_ == nullptr || image.width != width_ || image.height != height_) {
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                   image.width, image.height);
      if (texture_ == nullptr) return;
      if (width_ != 0) {
        const int scale = window_scale(image.width);
        SDL_SetWindowSize(window_, image.width * scale, image.height * scale);
      }
      width_ = image.width;
      height_ = image.height;
      SDL_RenderSetLogicalSize(renderer_, width_, height_);
    }
    SDL_UpdateTexture(texture_, nullptr, image.rgb.data(), image.width * 3);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    last_ = image;
  }

  window_event poll() override {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      switch (event.type) {
        case SDL_QUIT:
          return window_event::closed;
        case SDL_KEYDOWN:
          if (event.key.keysym.sym == SDLK_c && (event.key.keysym.mod & KMOD_CTRL) != 0) {
            return window_event::interrupt;
          }
          return window_event::key;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (texture_ != nullptr) show(last_);
          }
          break;
        default:
          break;
      }
    }
    return window_event::none;
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  rgb_image last_;
};

}  // namespace

std::unique_ptr<window_presenter> open_window_presenter(int width, int height) {
  // Without a named display no video driver is tried, so a console or a
  // machine without a desktop is never taken over.
  if (!display_named()) return nullptr;
  // The viewer's own handlers restore the terminal on an interrupt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  auto window = std::make_unique<sdl_window>();
  if (!window->open(width, height)) return nullptr;
  return window;
}
