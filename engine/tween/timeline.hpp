#pragma once
// Where a tween is on its curve after some playing time, across loops.

namespace eng::tween {

enum class Loop { Restart, PingPong };

constexpr int kEndless = -1;

// A play within this much of its end counts as over, so that steps of 1/60 s
// finish a one-second tween on exactly the 60th step despite rounding.
constexpr double kTimeEpsilon = 1e-9;

struct Playhead {
  float progress;  // position on the forward curve, 0..1
  bool finished;
};

// `plays` counts every play (going there and back in ping-pong is two);
// a negative count never finishes. Time is measured from the start of the
// first play, so loops never drift however the steps fall.
Playhead playheadAt(double playTime, double duration, int plays, Loop loop);

}  // namespace eng::tween
