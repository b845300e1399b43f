#include "engine/tween/motion.hpp"

#include <cmath>

namespace eng::tween {

// Progress through the current hop is linear in time, so hops land on an
// even beat whatever easing moves the object along.
float hopLift(float progress, int hops, float height) {
  const float along = progress * static_cast<float>(hops);
  const float f = along - std::floor(along);
  return height * 4 * f * (1 - f);
}

float motionDistance(const Motion& motion) {
  const Vec3 change = withAxes({}, motion.to - motion.from, motion.axes);
  return change.length();
}

}  // namespace eng::tween
