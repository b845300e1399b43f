#pragma once
// Trigger boxes as the physics sees them: world space, oriented.
#include <cstdint>

#include "engine/math/math.hpp"

namespace eng::physics {

// `halfSize` components are expected to be >= 0; a zero component makes the
// box a segment or a point, which still has contacts (see overlaps()).
struct Box {
  uint32_t id;
  Vec2 center;
  Vec2 halfSize;
  float angleDegrees;
  // rotate({1, 0}, angleDegrees), when the caller has it already (an object
  // keeps it with its pose, so a turning box costs no trigonometry here);
  // left {0, 0}, it is worked out from the angle.
  Vec2 axisX{};
};

// True when the two oriented boxes share at least one point. Touching counts:
// boxes that meet only along an edge or at a corner overlap, so a sponge laid
// flush against a stain's edge starts cleaning it, and a zero-size box (a
// point) overlaps any box whose boundary it lies on.
bool overlaps(const Box& a, const Box& b);

}  // namespace eng::physics
