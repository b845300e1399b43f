/*
 * Spreads one seed over four state words, then turns each 64-bit draw into an integer or float
 * range. Every draw advances the same state, so results depend on the order of calls.
 */
#include "engine/core/random.hpp"

namespace eng {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  for (auto& s : state_) s = splitmix(seed);
}

// xoshiro256**
uint64_t Random::next() {
  uint64_t result = rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened before subtracting: the full int range gives 2^32, which would overflow an int.
  uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = next();
  while (r >= limit);
  return int(int64_t(lo) + int64_t(r % span));
}

float Random::range(float lo, float hi) {
  if (hi <= lo) return lo;
  float unit = float(next() >> 40) * (1.0f / float(1ULL << 24));  // [0, 1)
  float v = lo + (hi - lo) * unit;
  // Rounding can lift v to hi even though unit stays below 1; lo keeps hi excluded.
  return v < hi ? v : lo;
}

}  // namespace eng
