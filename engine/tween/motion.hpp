#pragma once
// What a tween does to its property: the curve from the start value to the
// end value, independent of time keeping and of where the values live.
#include <cstdint>

#include "engine/math/math.hpp"
#include "engine/tween/access.hpp"
#include "engine/tween/ease.hpp"

namespace eng::tween {

// Components a tween drives; the others are left as the game has them.
enum Axis : uint8_t { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesXYZ = kAxisX | kAxisY | kAxisZ };

struct Motion {
  Vec3 from;  // read from the object when the tween starts
  Vec3 to;
  // Jumps ride on top of the eased path: `hops` arcs of `hopHeight` in y.
  float hopHeight = 0;
  int hops = 0;
  int flashes = kDefaultFlashes;
  Property property = Property::Position;
  uint8_t axes = kAxesXYZ;
  Ease ease = kDefaultEase;
};

// Lift above the line of a jump at linear progress 0..1.
float hopLift(float progress, int hops, float height);

// Written so that e = 0 and e = 1 give `a` and `b` exactly.
inline float mix(float a, float b, float e) { return a * (1 - e) + b * e; }

// Value of the driven components at linear progress 0..1. Inline, as it runs
// for every tween on every step.
inline Vec3 motionValue(const Motion& motion, float progress) {
  const float e = evaluate(motion.ease, progress, motion.flashes);
  Vec3 value{mix(motion.from.x, motion.to.x, e), mix(motion.from.y, motion.to.y, e),
             mix(motion.from.z, motion.to.z, e)};
  if (motion.hops > 0) value.y += hopLift(progress, motion.hops, motion.hopHeight);
  return value;
}

// Length of the change over the driven components, for speed-based tweens.
float motionDistance(const Motion& motion);

// `live` with the driven components replaced by those of `driven`.
inline Vec3 withAxes(Vec3 live, Vec3 driven, uint8_t axes) {
  if (axes & kAxisX) live.x = driven.x;
  if (axes & kAxisY) live.y = driven.y;
  if (axes & kAxisZ) live.z = driven.z;
  return live;
}

}  // namespace eng::tween
