#pragma once
// One-pole filters in a row: gentle, cheap, and unable to ring or blow up,
// which is all the game's sounds need.
#include <array>
#include <cmath>

#include "engine/audio/oscillator.hpp"
#include "engine/audio/recipe.hpp"

namespace eng::audio {

class OnePoleChain {
 public:
  enum class Pass { Low, High };

  OnePoleChain(const Filter& filter, Pass pass, double sampleRate)
      : filter_(filter), pass_(pass), sampleRate_(sampleRate), coefficient_(coefficientAt(0)) {}

  double process(double x, double seconds) {
    if (filter_.cutoff.points.size() > 1) coefficient_ = coefficientAt(seconds);
    for (int i = 0; i < filter_.poles; ++i) {
      state_[i] += coefficient_ * (x - state_[i]);
      x = pass_ == Pass::Low ? state_[i] : x - state_[i];
    }
    return x;
  }

 private:
  double coefficientAt(double seconds) const {
    return 1.0 - std::exp(-kTwoPi * filter_.cutoff.at(seconds) / sampleRate_);
  }

  const Filter& filter_;
  Pass pass_;
  double sampleRate_;
  double coefficient_;
  std::array<double, 4> state_{};
};

}  // namespace eng::audio
