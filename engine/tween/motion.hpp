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
  Property property = Property::Position;
  uint8_t axes = kAxesXYZ;
  Vec3 from;  // read from the object when the tween starts
  Vec3 to;
  Ease ease = kDefaultEase;
  int flashes = kDefaultFlashes;
  // Jumps ride on top of the eased path: `hops` arcs of `hopHeight` in y.
  int hops = 0;
  float hopHeight = 0;
};

// Value of the driven components at linear progress 0..1.
Vec3 motionValue(const Motion& motion, float progress);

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
