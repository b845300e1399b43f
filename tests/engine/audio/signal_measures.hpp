#pragma once
// Measurements on synthesised samples, the way one would check a recording.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/recipe.hpp"

namespace eng::audio::testing {

inline Recipe recipeFrom(std::string_view text) { return parseRecipe(nlohmann::json::parse(text), "test"); }

inline size_t sampleAt(double seconds, int sampleRate) {
  return static_cast<size_t>(std::llround(seconds * sampleRate));
}

// Pitch from rising zero crossings between two times, timed to a fraction of
// a sample.
inline double zeroCrossingHz(const std::vector<float>& s, int sampleRate, double from, double to) {
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = std::max<size_t>(1, sampleAt(from, sampleRate)); i < sampleAt(to, sampleRate); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * sampleRate / (last - first);
}

inline double peakBetween(const std::vector<float>& s, int sampleRate, double from, double to) {
  double peak = 0;
  for (size_t i = sampleAt(from, sampleRate); i < std::min(s.size(), sampleAt(to, sampleRate)); ++i)
    peak = std::max(peak, static_cast<double>(std::fabs(s[i])));
  return peak;
}

inline double rmsBetween(const std::vector<float>& s, int sampleRate, double from, double to) {
  size_t a = sampleAt(from, sampleRate), b = std::min(s.size(), sampleAt(to, sampleRate));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
  return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
}

// The typical size of one sample-to-sample step.
inline double stepRms(const std::vector<float>& s) {
  double sum = 0;
  for (size_t i = 1; i < s.size(); ++i) sum += std::pow(static_cast<double>(s[i]) - s[i - 1], 2);
  return std::sqrt(sum / static_cast<double>(s.size() - 1));
}

// How big the larger steps are that the sound takes anyway: a saw's edge, a
// crackle. A click is a step well beyond these.
inline double largeStep(const std::vector<float>& s) {
  std::vector<double> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(static_cast<double>(s[i]) - s[i - 1]));
  if (steps.empty()) return 0;
  auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 995 / 1000);
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

// The step a looping clip takes from its last sample back to its first.
inline double seamStep(const std::vector<float>& s) { return std::fabs(static_cast<double>(s.front()) - s.back()); }

}  // namespace eng::audio::testing
