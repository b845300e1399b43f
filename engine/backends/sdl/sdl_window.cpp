#include "engine/backends/sdl/sdl_window.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>

#include "engine/backends/sdl/gl_driver_probe.hpp"

namespace eng::sdl {

namespace {

void setHints() {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

std::runtime_error sdlFailure(const char* what) {
  return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// SDL's offscreen and dummy video drivers have no OpenGL.
bool withoutOpenGl() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool isOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name).starts_with("opengl");
}

// An OpenGL renderer, or none when OpenGL is not wanted or not there.
SDL_Renderer* makeOpenGl(SDL_Window* window, RendererChoice choice, GlDriverProbe* probe, std::string& passedOver) {
  if (choice == RendererChoice::Software || withoutOpenGl()) return nullptr;
  if (probe && isSoftwareRasteriser(probe->answer())) {
    passedOver = probe->answer();
    return nullptr;
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

// The software renderer draws into the window's own pixels; left to
// itself SDL would show those through an OpenGL texture, loading the very
// driver that the software renderer is there to do without.
SDL_Renderer* makeSoftware(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Window* openWindow(const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (window) SDL_SetWindowMinimumSize(window, 480, 320);
  return window;
}

// A display that is still starting up (a virtual one, or a session being
// logged in) may turn the first connection away; a few tries get past it.
bool startVideo() {
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    SDL_Delay(100);
  }
  return false;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
  // Best asked early (the caller's), else now, to be answered while the window opens.
  std::optional<GlDriverProbe> ownProbe;
  GlDriverProbe* probe = options.driverProbe;
  if (options.renderer == RendererChoice::Auto && !probe) probe = &ownProbe.emplace();
  setHints();
  if (!startVideo()) throw sdlFailure("SDL could not start");
  window_ = openWindow(options);
  if (!window_) {
    auto failure = sdlFailure("no window");
    SDL_Quit();
    throw failure;
  }
  renderer_ = makeOpenGl(window_, options.renderer, probe, passedOver_);
  if (!renderer_) renderer_ = makeSoftware(window_);
  if (!renderer_) {
    auto failure = sdlFailure("no renderer");
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw failure;
  }
  if (isOpenGl(renderer_)) glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

ViewMapping SdlWindow::view(Vec2 logical) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return {{float(ww), float(wh)}, {float(ow), float(oh)}, logical};
}

double SdlWindow::refreshPeriod() const {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60;
}

void SdlWindow::finishDrawing() {
  SDL_RenderFlush(renderer_);
  if (glFinish_) glFinish_();
}

}  // namespace eng::sdl
