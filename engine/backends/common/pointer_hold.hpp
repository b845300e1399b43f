#pragma once
// The engine's one pointer from a mouse and fingers, whatever system
// reports them. The mouse's left button and the first finger both drive
// it. With multi-touch off, other fingers are ignored until the first one
// lifts; with it on, a new finger takes the pointer over (the old hold is
// released where it was). A backend hands each finger over once.
#include <cstdint>
#include <functional>

#include "engine/core/input.hpp"

namespace eng {

class PointerHold {
 public:
  // Whether a press at this logical point is taken by an overlay (an ad
  // covering the game) instead of reaching the game.
  using PressFilter = std::function<bool(Vec2 logical)>;

  explicit PointerHold(Input& input) : input_(&input) {}

  void setPressFilter(PressFilter filter) { filter_ = std::move(filter); }

  void mouseDown(Vec2 at);
  void mouseMove(Vec2 at);
  void mouseUp(Vec2 at);
  void fingerDown(int64_t finger, Vec2 at, bool multiTouch);
  void fingerMove(int64_t finger, Vec2 at);
  void fingerUp(int64_t finger, Vec2 at);
  // Lets go of a hold, as when the window loses focus mid-drag.
  void cancel();

 private:
  enum class Source { None, Mouse, Finger };

  bool holds(int64_t finger) const { return holder_ == Source::Finger && finger == finger_; }
  void press(Source source, Vec2 at, int64_t finger = 0);
  void release(Vec2 at);

  Input* input_;
  PressFilter filter_;
  Source holder_ = Source::None;
  int64_t finger_ = 0;
  Vec2 last_{};
};

}  // namespace eng
