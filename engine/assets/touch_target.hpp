#pragma once
// How big a button is under a finger. Phones ask for touch targets of at
// least 48 points (a browser's CSS pixels, Android's dp: about 7.6 mm). The
// screen the game is measured on is the smallest it is made for: a phone
// 390 points high held landscape (844 x 390, a 6.1-inch phone), which the
// play view fills from top to bottom, with the scene's backdrops at its
// sides. A screen narrower than the view fits it to its width instead, and
// everything shrinks with it.
#include "engine/core/camera.hpp"

namespace eng::assets {

struct PhoneScreen {
  float heightPoints = 390;     // the short side, held landscape
  float aspect = 844.0f / 390;  // long side over short side
};

constexpr float kMinTouchPoints = 48;

// The points that a length `worldSize` of the camera's view covers on the screen.
float pointsOnScreen(float worldSize, const Camera& camera, const PhoneScreen& screen = {});
// The least size in world units that covers kMinTouchPoints on the screen.
float minTouchSize(const Camera& camera, const PhoneScreen& screen = {});

}  // namespace eng::assets
