#include "engine/tween/motion.hpp"

#include <cmath>

namespace eng::tween {
namespace {

// Written so that e = 0 and e = 1 give `a` and `b` exactly.
float mix(float a, float b, float e) { return a * (1 - e) + b * e; }

// Progress through the current hop is linear in time, so hops land on an
// even beat whatever easing moves the object along.
float hopLift(float progress, int hops, float height) {
  const float along = progress * static_cast<float>(hops);
  const float f = along - std::floor(along);
  return height * 4 * f * (1 - f);
}

}  // namespace

Vec3 motionValue(const Motion& motion, float progress) {
  const float e = evaluate(motion.ease, progress, motion.flashes);
  Vec3 value{mix(motion.from.x, motion.to.x, e), mix(motion.from.y, motion.to.y, e),
             mix(motion.from.z, motion.to.z, e)};
  if (motion.hops > 0) value.y += hopLift(progress, motion.hops, motion.hopHeight);
  return value;
}

float motionDistance(const Motion& motion) {
  const Vec3 change = withAxes({}, motion.to - motion.from, motion.axes);
  return change.length();
}

}  // namespace eng::tween
