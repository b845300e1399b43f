/*
 * Turns an object's pose, a picture's size and its pivot into a rectangle in output pixels, and
 * tests such a rectangle against the viewport. placePicture takes its scale from outputPerUnit,
 * and the Placement it returns is what mayShow and coversWhole read. Nothing is kept between
 * calls, but followAspect writes the new screen size into the camera it is given.
 */
#include "engine/backends/common/sprite_placement.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

Vec2 followAspect(Camera& camera) {
  camera.screen = logicalSizeFor(camera.aspect, camera.screen.y);
  return camera.screen;
}

Pose poseOf(const Object& o) { return {o.position(), o.rotation(), o.lossyScale()}; }

float outputPerUnit(const Camera& camera, const ViewMapping& view) { return view.viewport().h / camera.viewHeight(); }

// A mirrored picture turns over about the object's position, so its pivot
// is measured from the other edge.
Placement placePicture(const Pose& pose, Vec2 units, Vec2 pivot, bool flipX, float fill, const Camera& camera,
                       const ViewMapping& view) {
  Placement p;
  p.mirrorX = (pose.scale.x < 0) != flipX;
  p.mirrorY = pose.scale.y < 0;
  float k = outputPerUnit(camera, view);
  float w = units.x * std::abs(pose.scale.x) * k;
  float h = units.y * std::abs(pose.scale.y) * k;
  float px = p.mirrorX ? 1 - pivot.x : pivot.x;
  float py = p.mirrorY ? 1 - pivot.y : pivot.y;
  Vec2 at = view.logicalToOutput(camera.worldToScreen(pose.position));
  // The pivot counts upwards and output y downwards, hence 1 - py: a pivot of 0 puts the centre at
  // h, the bottom edge.
  p.centre = {px * w, (1 - py) * h};
  p.target = {at.x - p.centre.x, at.y - p.centre.y, w, h};
  p.angle = -pose.rotation;
  p.sourceWidth = std::clamp(fill, 0.0f, 1.0f);
  float cut = w * (1 - p.sourceWidth);
  p.target.w -= cut;
  // Mirrored, the picture's left edge lies on the right, so the cut comes off the other side. With
  // w 100, fill 0.25 and px 1, the target moves right by 75 and centre.x drops from 100 to 25,
  // which leaves the pivot at the same output point.
  if (p.mirrorX) {
    p.target.x += cut;
    p.centre.x -= cut;
  }
  return p;
}

bool mayShow(const Placement& p, const Rect& viewport) {
  float reach = std::hypot(p.target.w, p.target.h);
  float cx = p.target.x + p.centre.x, cy = p.target.y + p.centre.y;
  return cx + reach >= viewport.x && cx - reach <= viewport.x + viewport.w && cy + reach >= viewport.y &&
         cy - reach <= viewport.y + viewport.h;
}

bool coversWhole(const Placement& p, const Rect& viewport) {
  if (!upright(p.angle) || p.sourceWidth < 1) return false;
  return p.target.x <= viewport.x && p.target.y <= viewport.y && p.target.x + p.target.w >= viewport.x + viewport.w &&
         p.target.y + p.target.h >= viewport.y + viewport.h;
}

}  // namespace eng
