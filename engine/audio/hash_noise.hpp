#pragma once
// Randomness for sounds that must come out the same every time: a value is a
// pure function of a seed and an index, so noise can be read at any sample
// (and wrapped around a loop) without carrying generator state.
#include <cstdint>

namespace eng::audio {

inline std::uint64_t mixBits(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Uniform in [0, 1).
inline double hashUnit(std::uint64_t seed, std::uint64_t index) {
  std::uint64_t bits = mixBits(mixBits(seed) ^ index);
  return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// Uniform in [-1, 1).
inline double hashSigned(std::uint64_t seed, std::uint64_t index) { return 2.0 * hashUnit(seed, index) - 1.0; }

}  // namespace eng::audio
