#pragma once
// Where a picture lands on the output: from an object's world pose, the
// picture's size in units and its pivot, through the camera and the
// letterbox, to a rectangle in output pixels that SDL turns about `centre`.
#include <cmath>

#include "engine/math/math.hpp"
#include "engine/backends/common/letterbox.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/object.hpp"

namespace eng {

// The game may change the camera's aspect at any time: the engine's screen
// keeps its height and follows the aspect. Returns the screen.
Vec2 followAspect(Camera& camera);

struct Pose {
  Vec3 position;
  float rotation = 0;  // degrees, counter-clockwise
  Vec3 scale{1, 1, 1};
};

struct Placement {
  Rect target;      // output pixels, before turning
  Vec2 centre;      // the pivot, from target's top left
  float angle = 0;  // degrees clockwise on screen, as SDL turns
  bool mirrorX = false, mirrorY = false;
  float sourceWidth = 1;  // the share of the picture shown, from its left edge
};

// An object's world pose.
Pose poseOf(const Object& object);

// Output pixels per world unit.
float outputPerUnit(const Camera& camera, const ViewMapping& view);

// `units` is the picture's size in world units before the pose's scale;
// `fill` crops it from the picture's left edge, as a loading bar fills.
Placement placePicture(const Pose& pose, Vec2 units, Vec2 pivot, bool flipX, float fill, const Camera& camera,
                       const ViewMapping& view);

// Whether a turned rectangle may reach into the viewport: its circle about
// the pivot against the viewport, cheap and never wrong the other way.
bool mayShow(const Placement& p, const Rect& viewport);
// Turned by whole turns only: drawn as an upright rectangle.
inline bool upright(float degrees) { return std::fmod(degrees, 360.0f) == 0; }
// Whether the placed picture, upright and shown whole, covers every pixel
// of the viewport: what is drawn under it, if it is opaque, is never seen.
bool coversWhole(const Placement& p, const Rect& viewport);

}  // namespace eng
