#include "engine/assets/touch_target.hpp"

#include <algorithm>

namespace eng::assets {

// A view wider than the screen is fitted to its width and leaves bars above
// and below; otherwise it fills the screen's height.
float pointsOnScreen(float worldSize, const Camera& camera, const PhoneScreen& screen) {
  float heightShown = std::min(1.0f, screen.aspect / camera.aspect);  // of the screen's height
  return worldSize / camera.viewHeight() * heightShown * screen.heightPoints;
}

float minTouchSize(const Camera& camera, const PhoneScreen& screen) {
  return kMinTouchPoints / pointsOnScreen(1, camera, screen);
}

}  // namespace eng::assets
