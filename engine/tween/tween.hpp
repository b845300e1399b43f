#pragma once
// One tween as the Tweener keeps it.
#include <cstdint>
#include <functional>

#include "engine/tween/motion.hpp"
#include "engine/tween/timeline.hpp"

namespace eng::tween {

using TweenId = uint32_t;
constexpr TweenId kNoTween = 0;

struct Tween {
  TweenId id = kNoTween;
  uint32_t target = 0;
  Motion motion;
  double clock = 0;     // game time since creation, not counting pauses
  double delay = 0;
  double duration = 0;  // of one play, fixed when the tween starts
  float length = 0;     // seconds per play, or units per second if speedBased
  int plays = 1;
  Loop loop = Loop::Restart;
  bool speedBased = false;
  bool started = false;
  bool paused = false;
  bool dead = false;  // finished or stopped; swept out later
  std::function<void()> onComplete;
};

}  // namespace eng::tween
