#pragma once
#include <cstdint>

namespace eng {

// Game time runs scaled by `scale` (0 stops it); real time always runs.
struct Time {
  double time = 0;       // game seconds since start-up, at this frame
  double delta = 0;      // game seconds of this frame
  double realTime = 0;   // real seconds since start-up
  double realDelta = 0;  // real seconds of this frame
  float scale = 1;
  uint64_t frame = 0;  // number of the current frame, from 1
};

}  // namespace eng
