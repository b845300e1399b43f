#pragma once
// Turns SDL's events into the engine's one pointer and back key, and tells
// the window loop about quitting and going to and from the background.
//
// The mouse and the fingers drive the pointer as the pointer hold says.
// SDL also reports each touch as a synthetic mouse event; those are skipped
// so that a finger counts once.
#include <functional>

#include <SDL2/SDL_events.h>

#include "engine/core/input.hpp"
#include "engine/backends/common/pointer_hold.hpp"
#include "engine/backends/common/letterbox.hpp"

namespace eng::sdl {

enum class AppEvent { None, Quit, Background, Foreground };

class PointerInput {
 public:
  using PressFilter = PointerHold::PressFilter;

  explicit PointerInput(Input& input) : input_(input), hold_(input) {}

  void setPressFilter(PressFilter filter) { hold_.setPressFilter(std::move(filter)); }
  AppEvent handle(const SDL_Event& event, const ViewMapping& view, bool multiTouch);
  // Lets go of a hold, as when the window loses focus mid-drag.
  void cancelHold();

 private:
  void handleMouse(const SDL_Event& event, const ViewMapping& view);
  void handleFinger(const SDL_Event& event, const ViewMapping& view, bool multiTouch);
  void handleKey(const SDL_KeyboardEvent& key);
  AppEvent handleWindow(const SDL_WindowEvent& window);

  Input& input_;
  PointerHold hold_;
};

}  // namespace eng::sdl
