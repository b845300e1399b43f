#pragma once
// The main camera: orthographic, looking down +z from z = -10. Its view is
// 2 * orthoSize high and aspect times that wide, mapped onto the whole
// screen (the desktop backend letterboxes the window to the same aspect).
#include "engine/math/math.hpp"

namespace eng {

struct Camera {
  Vec3 position{0, 0, -10};
  float orthoSize = 5;
  float aspect = 1.5f;
  Vec2 screen{1500, 1000};  // pixels of the drawn area

  float viewHeight() const { return 2 * orthoSize; }
  float viewWidth() const { return viewHeight() * aspect; }

  // `depth` is the distance in front of the camera, as Unity-style code expects.
  Vec3 screenToWorld(Vec2 s, float depth = 0) const {
    return {position.x + (s.x / screen.x - 0.5f) * viewWidth(),
            position.y + (0.5f - s.y / screen.y) * viewHeight(), position.z + depth};
  }
  Vec2 worldToScreen(Vec3 w) const {
    return {((w.x - position.x) / viewWidth() + 0.5f) * screen.x,
            (0.5f - (w.y - position.y) / viewHeight()) * screen.y};
  }
};

}  // namespace eng
