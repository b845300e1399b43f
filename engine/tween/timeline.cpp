/*
 * Splits the total play time into a whole play number and a fraction of that play, then flips the
 * fraction on odd ping-pong plays.
 */
#include "engine/tween/timeline.hpp"

#include <algorithm>
#include <cmath>

namespace eng::tween {
namespace {

// Ping-pong plays the odd plays backwards, mirroring the easing in time.
float directed(double local, double play, Loop loop) {
  const bool backwards = loop == Loop::PingPong && std::fmod(play, 2.0) == 1.0;
  return static_cast<float>(backwards ? 1 - local : local);
}

}  // namespace

Playhead playheadAt(double playTime, double duration, int plays, Loop loop) {
  const bool endless = plays < 0;
  // Two ping-pong plays end on play 1, which runs backwards, so the final progress is 0.
  const double lastPlay = std::max(plays - 1, 0);
  if (duration <= kTimeEpsilon) return {directed(1, endless ? 0 : lastPlay, loop), !endless};
  if (!endless && playTime >= duration * plays - kTimeEpsilon)
    return {directed(1, lastPlay, loop), true};
  // With a duration of 2, a time of 5 gives play 2 and local 0.5.
  const double play = std::floor((playTime + kTimeEpsilon) / duration);
  const double local = std::clamp(playTime / duration - play, 0.0, 1.0);
  return {directed(local, play, loop), false};
}

}  // namespace eng::tween
