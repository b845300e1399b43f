#pragma once
// How big a button is under a finger. Android asks for touch targets of at
// least 48 dp (density-independent pixels, 160 to the inch: 0.3 in, about
// 7.6 mm); the smallest phones the game is for are 6-inch 19.5:9 ones held
// landscape. The camera's view is fitted inside the screen (letterboxed), so
// a box of the world is on the phone's screen at the view's height or width,
// whichever the screen's shape allows.
#include "engine/core/camera.hpp"

namespace eng::assets {

struct Phone {
  float diagonalInches = 6;
  float aspect = 19.5f / 9;  // long side over short side

  float heightInches() const;  // the short side, held landscape
};

constexpr float kMinTouchDp = 48;
constexpr float kDpPerInch = 160;

// The length `worldSize` of the camera's view covers on the phone, in dp.
float dpOnPhone(float worldSize, const Camera& camera, const Phone& phone = {});
// The least size in world units that covers kMinTouchDp on the phone.
float minTouchSize(const Camera& camera, const Phone& phone = {});

}  // namespace eng::assets
