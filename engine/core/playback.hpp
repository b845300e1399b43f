#pragma once
// The timing of anything that plays (a sound, a particle effect): when it
// last started, in game time, how often it was started, and whether its
// one play on first enabling has happened.
#include <cstdint>

namespace eng {

struct Playback {
  bool playing = false;
  double startedAt = 0;
  uint32_t count = 0;  // bumped at every start, so a restart can be told from a long play
  bool playedOnAwake = false;

  void start(double now) {
    playing = true;
    startedAt = now;
    ++count;
  }
  double elapsed(double now) const { return now - startedAt; }
  // True once, on the first enabling of something set to play on awake.
  bool takeAwakePlay(bool playOnAwake) {
    if (!playOnAwake || playedOnAwake) return false;
    playedOnAwake = true;
    return true;
  }
};

}  // namespace eng
