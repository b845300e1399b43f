/*
 * Sorts SDL events by kind and passes pointer positions, converted to logical coordinates, on to
 * the pointer hold, while events that concern the whole application come back to the caller as an
 * AppEvent. Mouse, finger and key events act on hold_ or input_ and return None. Losing focus or
 * leaving for the background cancels the hold before Background is returned.
 */
#include "engine/backends/sdl/pointer_input.hpp"

#include <SDL2/SDL_touch.h>

namespace eng::sdl {

AppEvent PointerInput::handle(const SDL_Event& event, const ViewMapping& view, bool multiTouch) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event, view); return AppEvent::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event, view, multiTouch); return AppEvent::None;
    case SDL_KEYUP: handleKey(event.key); return AppEvent::None;
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND: cancelHold(); return AppEvent::Background;
    case SDL_APP_DIDENTERFOREGROUND: return AppEvent::Foreground;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return AppEvent::Quit;
    default: return AppEvent::None;
  }
}

void PointerInput::handleMouse(const SDL_Event& event, const ViewMapping& view) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID)
      hold_.mouseMove(view.windowToLogical({float(event.motion.x), float(event.motion.y)}));
    return;
  }
  const SDL_MouseButtonEvent& b = event.button;
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  Vec2 at = view.windowToLogical({float(b.x), float(b.y)});
  if (event.type == SDL_MOUSEBUTTONDOWN)
    hold_.mouseDown(at);
  else
    hold_.mouseUp(at);
}

void PointerInput::handleFinger(const SDL_Event& event, const ViewMapping& view, bool multiTouch) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
  // mouse, hence a conversion of their own.
  Vec2 at = view.fingerToLogical({f.x, f.y});
  if (event.type == SDL_FINGERDOWN)
    hold_.fingerDown(f.fingerId, at, multiTouch);
  else if (event.type == SDL_FINGERUP)
    hold_.fingerUp(f.fingerId, at);
  else
    hold_.fingerMove(f.fingerId, at);
}

void PointerInput::handleKey(const SDL_KeyboardEvent& key) {
  SDL_Scancode code = key.keysym.scancode;
  // A key held down repeats only its key-down event, so acting on the release counts each press
  // once. AC_BACK is what SDL reports for Android's back button.
  if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) input_.releaseBack();
}

AppEvent PointerInput::handleWindow(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The button or finger may be released while another window has the focus, and that release
    // might never arrive here.
    cancelHold();
    return AppEvent::Background;
  }
  if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return AppEvent::Foreground;
  if (window.event == SDL_WINDOWEVENT_CLOSE) return AppEvent::Quit;
  return AppEvent::None;
}

void PointerInput::cancelHold() { hold_.cancel(); }

}  // namespace eng::sdl
