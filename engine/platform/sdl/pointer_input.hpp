#pragma once
// Turns SDL's events into the engine's one pointer and back key, and tells
// the window loop about quitting and going to and from the background.
//
// The mouse and the first finger both drive the pointer. SDL also reports
// each touch as a synthetic mouse event; those are skipped so that a finger
// counts once. With multi-touch off, other fingers are ignored until the
// first one lifts; with it on, a new finger takes the pointer over (the old
// hold is released where it was).
#include <functional>

#include <SDL2/SDL_events.h>

#include "engine/core/input.hpp"
#include "engine/platform/sdl/letterbox.hpp"

namespace eng::sdl {

enum class AppEvent { None, Quit, Background, Foreground };

class PointerInput {
 public:
  // Whether a press at this logical point is taken by an overlay (an ad
  // covering the game) instead of reaching the game.
  using PressFilter = std::function<bool(Vec2 logical)>;

  explicit PointerInput(Input& input) : input_(&input) {}

  void setPressFilter(PressFilter filter) { filter_ = std::move(filter); }
  AppEvent handle(const SDL_Event& event, const ViewMapping& view, bool multiTouch);
  // Lets go of a hold, as when the window loses focus mid-drag.
  void cancelHold();

 private:
  enum class Source { None, Mouse, Finger };

  void handleMouse(const SDL_Event& event, const ViewMapping& view);
  void handleFinger(const SDL_Event& event, const ViewMapping& view, bool multiTouch);
  void handleKey(const SDL_KeyboardEvent& key);
  AppEvent handleWindow(const SDL_WindowEvent& window);
  void press(Source source, Vec2 at, SDL_FingerID finger = 0);
  void release(Vec2 at);

  Input* input_;
  PressFilter filter_;
  Source holder_ = Source::None;
  SDL_FingerID finger_ = 0;
  Vec2 last_{};
};

}  // namespace eng::sdl
