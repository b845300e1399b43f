#pragma once
// Where a tween is on its curve after some playing time, across loops.
#include <algorithm>
#include <cstdint>

namespace eng::tween {

enum class Loop : uint8_t { Restart, PingPong };

constexpr int kEndless = -1;

// A play within this much of its end counts as over, so that steps of 1/60 s
// finish a one-second tween on exactly the 60th step despite rounding.
constexpr double kTimeEpsilon = 1e-9;

struct Playhead {
  float progress;  // position on the forward curve, 0..1
  bool finished;
  long long play = 0;  // the play under way, counting from 0
};

// `plays` counts every play (going there and back in ping-pong is two);
// a negative count never finishes. Time is measured from the start of the
// first play, so loops never drift however the steps fall. `rate` is
// 1 / duration, which a tween works out once, when it starts, so that a step
// multiplies instead of dividing. Inline, as it runs for every tween on every
// step.
inline Playhead playheadAt(double playTime, double duration, double rate, int plays, Loop loop) {
  // Ping-pong plays the odd plays backwards, mirroring the easing in time.
  auto directed = [loop](double local, long long play) {
    const bool backwards = loop == Loop::PingPong && play % 2 == 1;
    return static_cast<float>(backwards ? 1 - local : local);
  };
  const bool endless = plays < 0;
  const long long lastPlay = std::max(plays - 1, 0);
  if (duration <= kTimeEpsilon) return {directed(1, endless ? 0 : lastPlay), !endless};
  if (!endless && playTime >= duration * plays - kTimeEpsilon) return {directed(1, lastPlay), true};
  const double along = playTime * rate;  // in plays
  if (plays == 1) return {static_cast<float>(std::max(along, 0.0)), false};
  // The play under way; cutting off the fraction is the floor, for time a
  // started tween has played is never below zero by more than the margin.
  const auto play = static_cast<long long>(std::max(along + kTimeEpsilon * rate, 0.0));
  return {directed(std::clamp(along - static_cast<double>(play), 0.0, 1.0), play), false, play};
}

inline Playhead playheadAt(double playTime, double duration, int plays, Loop loop) {
  return playheadAt(playTime, duration, duration > kTimeEpsilon ? 1 / duration : 0, plays, loop);
}

}  // namespace eng::tween
