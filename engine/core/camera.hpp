#pragma once
// The main camera: orthographic, looking down +z from z = -10. Its view is
// 2 * orthoSize high and aspect times that wide, mapped onto the whole
// screen: the play view, where everything that plays, moves or can be
// pressed stays. A window of another shape shows more of the scene's
// backdrops beyond its sides (up to the widest shape the backdrops reach),
// and bars beyond that; the backend says how much in `shown`.
#include <cmath>

#include "engine/math/math.hpp"

namespace eng {

// Distances at each edge of a rectangle: past the play view's edges in
// world units, or in from a window's edges in its points.
struct ViewMargins {
  float left = 0, right = 0, top = 0, bottom = 0;
  friend bool operator==(const ViewMargins&, const ViewMargins&) = default;
};

struct Camera {
  Vec3 position{0, 0, -10};
  float orthoSize = 5;
  float aspect = 1.5f;
  Vec2 screen{1500, 1000};  // pixels of the drawn area

  // What the screen shows past the play view: backdrops reach that far.
  // Zero without a window, so that headless play sees the play view alone.
  ViewMargins shown;
  // Where what is pinned to the screen's corners goes: the screen's edges,
  // inside the part clear of notches and rounded corners, past the play
  // view's edges (negative: inside them).
  ViewMargins safe;

  float viewHeight() const { return 2 * orthoSize; }
  float viewWidth() const { return viewHeight() * aspect; }

  // Whether a world point lies in the play view, its edges included.
  bool inPlayView(Vec2 w) const {
    return std::abs(w.x - position.x) <= viewWidth() / 2 && std::abs(w.y - position.y) <= viewHeight() / 2;
  }

  // `depth` is the distance in front of the camera, as Unity-style code expects.
  Vec3 screenToWorld(Vec2 s, float depth = 0) const {
    return {position.x + (s.x / screen.x - 0.5f) * viewWidth(), position.y + (0.5f - s.y / screen.y) * viewHeight(),
            position.z + depth};
  }
  Vec2 worldToScreen(Vec3 w) const {
    return {((w.x - position.x) / viewWidth() + 0.5f) * screen.x,
            (0.5f - (w.y - position.y) / viewHeight()) * screen.y};
  }
};

}  // namespace eng
