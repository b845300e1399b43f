/*
 * Passes the game's device requests on to SDL and the URL opener, keeping the orientation and
 * full-screen state asked for so that they can be queried.
 */
#include "engine/backends/sdl/sdl_platform.hpp"

#include <SDL2/SDL.h>

namespace eng::sdl {

namespace {

const char* orientationHint(Orientation o) {
  switch (o) {
    case Orientation::Portrait: return "Portrait";
    case Orientation::LandscapeLeft: return "LandscapeLeft";
    case Orientation::LandscapeRight: return "LandscapeRight";
    case Orientation::Auto: break;
  }
  // Auto ends up here and allows both landscape ways, but not portrait.
  return "LandscapeLeft LandscapeRight";
}

}  // namespace

SdlPlatform::SdlPlatform(SDL_Window* window, Warn warn, std::string applicationId)
    : window_(window), warn_(std::move(warn)), applicationId_(std::move(applicationId)) {}

void SdlPlatform::setOrientation(Orientation o) {
  orientation_ = o;
  SDL_SetHint(SDL_HINT_ORIENTATIONS, orientationHint(o));
}

void SdlPlatform::setFullScreen(bool on) {
  fullScreen_ = on;
  // Without a window the wish is only recorded. A failed switch is a warning, and the game goes
  // on.
  if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    warn_(std::string("full screen could not be switched: ") + SDL_GetError());
}

void SdlPlatform::setSleepTimeout(int seconds) {
  // Only kNeverSleep matters; other values hand the timing back to the system's own settings.
  if (seconds == kNeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlPlatform::setCursorVisible(bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::openUrl(const std::string& url) { opener_.open(url); }

}  // namespace eng::sdl
