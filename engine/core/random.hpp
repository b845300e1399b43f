#pragma once
// One seeded generator for the whole game. Our own distributions, so that a
// seed plays the same on every compiler and standard library.
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  uint64_t next();
  // Integers from lo to hi, both included (range(1, 5) can give 5).
  int range(int lo, int hi);
  // Floats in [lo, hi).
  float range(float lo, float hi);

 private:
  uint64_t state_[4] = {};
};

}  // namespace eng
