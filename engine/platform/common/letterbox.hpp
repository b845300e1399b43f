#pragma once
// Where the game's picture sits in the window. The window may take any
// shape; the picture keeps the camera's aspect, centred, with bars on the
// two sides that are too long. Three spaces take part:
//   window points   what the system reports for the mouse and the window size
//   output pixels   the renderer's pixels (more than points on a high-DPI screen)
//   logical pixels  the engine's screen (camera.screen), origin top left
#include "engine/math/math.hpp"

namespace eng {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The largest rectangle of `aspect` (width / height) centred in `area`, on
// whole pixels so that the bars' edges stay crisp.
Rect fitAspect(Vec2 area, float aspect);

// The engine's screen for a camera aspect, `height` logical pixels high.
Vec2 logicalSizeFor(float aspect, float height);

struct ViewMapping {
  Vec2 window{1, 1};   // window size in points
  Vec2 output{1, 1};   // renderer output size in pixels
  Vec2 logical{1, 1};  // camera.screen

  Rect viewport() const;  // the picture, in output pixels
  float outputPerLogical() const;

  Vec2 windowToLogical(Vec2 point) const;
  Vec2 logicalToWindow(Vec2 logical) const;
  Vec2 logicalToOutput(Vec2 logical) const;
  Vec2 outputToLogical(Vec2 pixel) const;
  // SDL gives finger positions as 0..1 of the window.
  Vec2 fingerToLogical(Vec2 normalised) const;
};

}  // namespace eng
