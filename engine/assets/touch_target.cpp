#include "engine/assets/touch_target.hpp"

#include <algorithm>
#include <cmath>

namespace eng::assets {

float Phone::heightInches() const { return diagonalInches / std::sqrt(1 + aspect * aspect); }

// A view wider than the screen is fitted to its width and leaves bars above
// and below; otherwise it fills the screen's height.
float dpOnPhone(float worldSize, const Camera& camera, const Phone& phone) {
  float heightShown = std::min(1.0f, phone.aspect / camera.aspect);  // of the screen's height
  return worldSize / camera.viewHeight() * heightShown * phone.heightInches() * kDpPerInch;
}

float minTouchSize(const Camera& camera, const Phone& phone) { return kMinTouchDp / dpOnPhone(1, camera, phone); }

}  // namespace eng::assets
