#pragma once
// One pointer (a finger or the mouse) and the back key. The platform queues
// what happened since the last frame; the world dispatches it at the frame's
// input pass. Positions are in screen pixels, origin top left, y down.
#include <vector>

#include "engine/math/math.hpp"

namespace eng {

struct PointerEvent {
  enum class Kind { Press, Move, Release } kind;
  Vec2 screen;
};

class Input {
 public:
  void press(Vec2 screen) { queued_.push_back({PointerEvent::Kind::Press, screen}); }
  void move(Vec2 screen) { queued_.push_back({PointerEvent::Kind::Move, screen}); }
  void release(Vec2 screen) { queued_.push_back({PointerEvent::Kind::Release, screen}); }
  void releaseBack() { backQueued_ = true; }

  // True during the one frame in which the back key (Escape) was released.
  bool backReleased() const { return backThisFrame_; }
  // Where the pointer is, as of the event being dispatched.
  Vec2 pointer() const { return pointer_; }
  bool held() const { return held_; }

  // The world's side: take this frame's events.
  void beginFrame() {
    events_.swap(queued_);
    queued_.clear();
    backThisFrame_ = backQueued_;
    backQueued_ = false;
  }
  const std::vector<PointerEvent>& events() const { return events_; }
  void setPointer(Vec2 p, bool held) {
    pointer_ = p;
    held_ = held;
  }

 private:
  std::vector<PointerEvent> queued_, events_;
  bool backQueued_ = false, backThisFrame_ = false;
  Vec2 pointer_{};
  bool held_ = false;
};

}  // namespace eng
