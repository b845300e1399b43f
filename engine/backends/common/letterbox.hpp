#pragma once
// Where the game's picture sits in the window. The window may take any
// shape; the play view keeps the camera's aspect, centred. A window wider
// than that shows the scene's backdrops past the play view's sides, up to
// `widest`, and black bars beyond; a taller one has bars above and below.
// Three spaces take part:
//   window points   what the system reports for the mouse and the window size
//   output pixels   the renderer's pixels (more than points on a high-DPI screen)
//   logical pixels  the engine's screen (camera.screen), origin top left;
//                   past the play view they run below 0 and beyond the screen
#include "engine/core/camera.hpp"
#include "engine/math/math.hpp"

namespace eng {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The widest shape that the backdrops reach: 20:9 phones held landscape.
constexpr float kWidestShown = 20.0f / 9;

// The largest rectangle of `aspect` (width / height) centred in `area`, on
// whole pixels so that the bars' edges stay crisp.
Rect fitAspect(Vec2 area, float aspect);

// The engine's screen for a camera aspect, `height` logical pixels high.
Vec2 logicalSizeFor(float aspect, float height);

struct ViewMapping {
  ViewMapping() = default;
  ViewMapping(Vec2 window, Vec2 output, Vec2 logical, float widest = 0, ViewMargins insets = {})
      : window(window), output(output), logical(logical), widest(widest), insets(insets) {}

  Vec2 window{1, 1};   // window size in points
  Vec2 output{1, 1};   // renderer output size in pixels
  Vec2 logical{1, 1};  // camera.screen
  float widest = 0;    // the widest aspect shown; 0 or less than the view's: the play view alone
  ViewMargins insets;  // window points at each edge that a notch or a rounded corner may hide

  Rect viewport() const;  // the play view, in output pixels
  Rect shown() const;     // all that is drawn: the play view, widened sideways up to `widest`
  Rect shownLogical() const;
  float outputPerLogical() const;

  Vec2 windowToLogical(Vec2 point) const;
  Vec2 logicalToWindow(Vec2 logical) const;
  Vec2 logicalToOutput(Vec2 logical) const;
  Vec2 outputToLogical(Vec2 pixel) const;
  // SDL gives finger positions as 0..1 of the window.
  Vec2 fingerToLogical(Vec2 normalised) const;
};

// Tells the camera how far the screen shows past its play view, and where
// the corners clear of notches are, for what is pinned to them.
void showOnCamera(Camera& camera, const ViewMapping& view);

}  // namespace eng
