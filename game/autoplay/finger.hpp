#pragma once
// The bot's one finger: a queue of gestures played one event a frame, in
// world points, as a player's finger would on the screen.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/world.hpp"

namespace game::autoplay {

class Finger {
 public:
  Finger() { queue_.reserve(256); }  // room for the longest slide across the screen
  void press(eng::Vec2 at);
  // Slides to `to` over `frames` frames, in equal steps.
  void slide(eng::Vec2 to, int frames);
  // Slides at about `unitsPerFrame`, at least one frame.
  void slideAt(eng::Vec2 to, float unitsPerFrame);
  void release();
  void wait(int frames);
  void tap(eng::Vec2 at) {
    press(at);
    wait(1);
    release();
  }

  bool busy() const { return next_ < queue_.size(); }
  // Events still to send, one a frame.
  size_t queued() const { return queue_.size() - next_; }
  bool down() const { return plannedDown_; }
  eng::Vec2 where() const { return planned_; }  // after the queued gestures
  // Where this frame's event presses, if it is a press.
  std::optional<eng::Vec2> pressingNow() const {
    if (!busy() || queue_[next_].kind != Kind::Press) return std::nullopt;
    return queue_[next_].at;
  }
  // Sends this frame's event, if any, to the world's input.
  void step(eng::World& world);
  void clear() {
    queue_.clear();
    next_ = 0;
  }

 private:
  enum class Kind { Press, Move, Release, Wait };
  struct Event {
    Kind kind;
    eng::Vec2 at;
  };
  void add(Event e);
  // Played from `next_` on; emptied when played out, keeping its room.
  std::vector<Event> queue_;
  size_t next_ = 0;
  eng::Vec2 planned_{};
  bool plannedDown_ = false;
};

}  // namespace game::autoplay
