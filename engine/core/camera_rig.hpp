#pragma once
// Carries the main camera: the object it sits on is where the camera looks.
// Moving or tweening that object pans the view; the camera follows at the
// end of every frame, after the tweens, so what is drawn is where the object
// has just been put. A scene has at most one; without one the camera stays.
#include "engine/core/component.hpp"

namespace eng {

class CameraRig : public Component {
 public:
  static void describe(TypeBuilder<CameraRig>& t) {}

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
