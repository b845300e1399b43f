#pragma once
// One tween as the Tweener keeps it. Every running tween is visited on every
// step, so what a step reads comes first and the struct stays small; its
// completion lives apart, in the Tweener's pool of completions.
#include <cstdint>

#include "engine/tween/motion.hpp"
#include "engine/tween/timeline.hpp"

namespace eng::tween {

using TweenId = uint32_t;
constexpr TweenId kNoTween = 0;
constexpr uint32_t kNoCompletion = UINT32_MAX;

struct Tween {
  double clock = 0;  // game time since creation, not counting pauses
  double rate = 0;   // plays per second, 1 / duration, fixed when the tween starts
  // The stretch of play time, within the play under way, in which a step
  // is simply a point further along it (empty until the tween plays).
  double playFrom = 0;
  double playTo = -1;
  float delay = 0;
  float duration = 0;  // of one play, fixed when the tween starts
  uint32_t target = 0;
  int plays = 1;
  Motion motion;
  Loop loop = Loop::Restart;
  bool started = false;
  bool paused = false;
  bool dead = false;  // finished or stopped; swept out later
  bool speedBased = false;
  bool backwards = false;  // the play under way runs from the end value back
  TweenId id = kNoTween;
  float length = 0;                     // seconds per play, or units per second if speedBased
  uint32_t completion = kNoCompletion;  // its slot in the pool, if it has one
};

}  // namespace eng::tween
