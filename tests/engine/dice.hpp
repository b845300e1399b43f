#pragma once
// Seeded draws for the randomised tests, portable: the same seed gives the
// same run with any standard library, so a seed printed by a failure
// replays it anywhere.
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace test_support {

struct Dice {
  std::mt19937 engine;
  explicit Dice(uint32_t seed) : engine(seed) {}
  uint32_t below(uint32_t n) { return engine() % n; }
  bool chance(uint32_t percent) { return below(100) < percent; }
  float between(float lo, float hi) { return lo + (hi - lo) * float(double(engine()) / 4294967296.0); }
  template <typename T, size_t N>
  T pick(const std::array<T, N>& from) {
    return from[below(N)];
  }
};

}  // namespace test_support
