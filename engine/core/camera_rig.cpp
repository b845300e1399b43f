/*
 * Registers itself with the world while enabled; disabling clears only its own registration.
 */
#include "engine/core/camera_rig.hpp"

#include "engine/core/world.hpp"

namespace eng {

void CameraRig::onEnable() { world().setCameraRig(this); }

void CameraRig::onDisable() {
  if (world().cameraRig() == this) world().setCameraRig(nullptr);
}

}  // namespace eng
