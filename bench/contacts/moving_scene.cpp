/*
 * Simulates the drifting boxes once, in the constructor, and copies the whole set into one flat
 * array at each step; frame() then only picks a slice of that array, which must outlive the span.
 * One seeded generator makes every random draw.
 */
#include "bench/contacts/moving_scene.hpp"

#include <cmath>
#include <random>

namespace bench {
namespace {

using eng::Vec2;
using eng::physics::Box;

constexpr float kStep = 0.02f;
constexpr float kMinHalfSize = 0.25f, kMaxHalfSize = 0.75f;
constexpr float kMaxSpeed = 1.0f;  // units per second
constexpr float kMaxSpin = 30.0f;  // degrees per second
constexpr float kPi = 3.14159265358979f;

// Mean area of the region where a second box's centre makes it touch the
// first, for independent random sizes and angles: A1 + A2 + P1 * P2 / (2 pi).
float meanTouchingArea() {
  // The limits give a mean half size of 0.5, so area 1 and perimeter 4 yield 2 + 16 / (2 pi),
  // about 4.55.
  float meanHalf = (kMinHalfSize + kMaxHalfSize) / 2;
  float meanArea = 4 * meanHalf * meanHalf;
  float meanPerimeter = 8 * meanHalf;
  return 2 * meanArea + meanPerimeter * meanPerimeter / (2 * kPi);
}

struct Drift {
  Vec2 velocity;
  float spin;
};

// Turns the velocity without moving the box back, so a box may be recorded just outside the field
// before its next step returns it.
void bounceInside(Box& box, Drift& drift, float field) {
  if (box.center.x < 0 || box.center.x > field) drift.velocity.x = -drift.velocity.x;
  if (box.center.y < 0 || box.center.y > field) drift.velocity.y = -drift.velocity.y;
}

}  // namespace

MovingScene::MovingScene(int boxCount, float neighbours, uint32_t seed) : boxCount_(boxCount) {
  float field = std::sqrt(boxCount * meanTouchingArea() / neighbours);
  std::mt19937 rng(seed);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution(lo, hi)(rng); };

  std::vector<Box> boxes;
  std::vector<Drift> drifts;
  for (int i = 0; i < boxCount; ++i) {
    boxes.push_back({uint32_t(i + 1),
                     {uniform(0, field), uniform(0, field)},
                     {uniform(kMinHalfSize, kMaxHalfSize), uniform(kMinHalfSize, kMaxHalfSize)},
                     uniform(0, 360)});
    float heading = uniform(0, 2 * kPi), speed = uniform(0, kMaxSpeed) * kStep;
    drifts.push_back({{speed * std::cos(heading), speed * std::sin(heading)}, uniform(-kMaxSpin, kMaxSpin) * kStep});
  }
  for (size_t f = 0; f < kFrames; ++f) {
    // Recorded before the move, so frame 0 is the starting layout.
    frames_.insert(frames_.end(), boxes.begin(), boxes.end());
    for (int i = 0; i < boxCount; ++i) {
      boxes[i].center = boxes[i].center + drifts[i].velocity;
      boxes[i].angleDegrees += drifts[i].spin;
      bounceInside(boxes[i], drifts[i], field);
    }
  }
}

std::span<const Box> MovingScene::frame(size_t step) const {
  // With 100 frames the period is 198: step 99 gives index 99, 100 gives 98, 197 gives 1 and 198
  // gives 0, so neither end is repeated.
  size_t phase = step % (2 * kFrames - 2);
  size_t index = phase < kFrames ? phase : 2 * kFrames - 2 - phase;
  return std::span(frames_).subspan(index * boxCount_, boxCount_);
}

}  // namespace bench
