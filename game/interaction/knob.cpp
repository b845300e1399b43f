#include "game/interaction/knob.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

// Worked out in world units: the camera keeps the screen's proportions, so
// the angle is the one the player sees.
float RotateAxix::fingerAngle() const {
  eng::Vec3 finger = world().camera().screenToWorld(world().input().pointer());
  eng::Vec3 centre = object().position();
  return std::atan2(finger.y - centre.y, finger.x - centre.x) * 57.29578f;
}

void RotateAxix::onPointerDown() {
  world().log().write("123");
  baseAngle = fingerAngle() - object().rotation();
}

void RotateAxix::onPointerDrag() { object().setRotation(fingerAngle() - baseAngle); }

}  // namespace game
