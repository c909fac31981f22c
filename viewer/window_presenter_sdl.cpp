#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "viewer/window_presenter.h"

namespace {

bool is_set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

bool display_named() {
  return is_set("DISPLAY") || is_set("WAYLAND_DISPLAY") || is_set("SDL_VIDEODRIVER");
}

// SDL's stand-ins for a display: they accept a window and show nothing.
bool shows_nothing(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0;
}

// Small modes are shown enlarged so the picture is not tiny on the desktop.
int window_scale(int width) { return width <= 320 ? 2 : 1; }

bool is_modifier(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

class sdl_window : public window_presenter {
 public:
  ~sdl_window() override {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    // SDL serves only this window: all of it goes, D-Bus included.
    SDL_Quit();
  }

  bool open(int width, int height) {
    const int scale = window_scale(width);
    window_ = SDL_CreateWindow("rawview", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width * scale, height * scale, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return false;
    window_width_ = width * scale;
    window_height_ = height * scale;
    return true;
  }

  void show(const rgb_image& image) override {
    if (image.width <= 0 || image.height <= 0) return;
    if (texture_ == nullptr || image.width != texture_width_ || image.height != texture_height_) {
      if (!make_texture(image.width, image.height)) return;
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
        case SDL_KEYDOWN: {
          const SDL_Keysym& key = event.key.keysym;
          if (event.key.repeat != 0 || is_modifier(key.sym)) break;
          if (key.sym == SDLK_c && (key.mod & KMOD_CTRL) != 0) return window_event::interrupt;
          return window_event::key;
        }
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
  // A texture for images of a new size; the window takes the size of the
  // image and moves back to the middle of the desktop.
  bool make_texture(int width, int height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) return false;
    texture_width_ = width;
    texture_height_ = height;
    const int scale = window_scale(width);
    if (width * scale != window_width_ || height * scale != window_height_) {
      window_width_ = width * scale;
      window_height_ = height * scale;
      SDL_SetWindowSize(window_, window_width_, window_height_);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_RenderSetLogicalSize(renderer_, width, height);
    return true;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // The size last given to the window.
  int window_width_ = 0;
  int window_height_ = 0;
  int texture_width_ = 0;
  int texture_height_ = 0;
  rgb_image last_;
};

}  // namespace

std::unique_ptr<window_presenter> open_window_presenter(int width, int height, std::string& why) {
  // Without a named display no video driver is tried, so a console or a
  // machine without a desktop is never taken over.
  if (!display_named()) return nullptr;
  // The viewer's own handlers restore the terminal on an interrupt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Enlarged pixels stay sharp squares.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Only an X display is named: SDL would otherwise also try Wayland, whose
  // library complains on standard error. SDL_VIDEODRIVER still wins.
  if (!is_set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("SDL: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (shows_nothing(driver)) {
    why = std::string("SDL offers only its '") + (driver != nullptr ? driver : "") +
          "' video driver, which shows nothing";
    SDL_Quit();
    return nullptr;
  }
  auto window = std::make_unique<sdl_window>();
  if (!window->open(width, height)) {
    why = std::string("SDL: ") + SDL_GetError();
    return nullptr;
  }
  return window;
}
