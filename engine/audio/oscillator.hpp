#pragma once
// One cycle of each waveform, read at a phase in [0, 1). The jumps of square
// and saw are smoothed (polyBLEP) so high notes do not alias into a harsh buzz.
#include <algorithm>
#include <cmath>

#include "engine/audio/recipe.hpp"

namespace eng::audio {

constexpr double kTwoPi = 6.283185307179586;

// Correction around a jump at phase 0, for a phase that moves `step` a sample.
inline double polyBlep(double phase, double step) {
  if (phase < step) {
    double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

// Noise is not periodic and is made elsewhere.
inline double toneAt(Wave wave, double phase, double step) {
  step = std::min(step, 0.5);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: {
      double shifted = phase + 0.75;  // starts at 0 and rises, like the sine
      return 4.0 * std::fabs(shifted - std::floor(shifted) - 0.5) - 1.0;
    }
    case Wave::Saw: return 2.0 * phase - 1.0 - polyBlep(phase, step);
    case Wave::Square: {
      double half = phase + 0.5;
      return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(half - std::floor(half), step);
    }
    case Wave::Noise: break;
  }
  return 0.0;
}

}  // namespace eng::audio
