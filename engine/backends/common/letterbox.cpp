#include "engine/backends/common/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

Rect fitAspect(Vec2 area, float aspect) {
  float w = area.x, h = area.y;
  if (w > h * aspect)
    w = std::round(h * aspect);
  else
    h = std::round(w / aspect);
  return {std::floor((area.x - w) / 2), std::floor((area.y - h) / 2), w, h};
}

Vec2 logicalSizeFor(float aspect, float height) { return {std::round(height * aspect), height}; }

Rect ViewMapping::viewport() const { return fitAspect(output, logical.x / logical.y); }

Rect ViewMapping::shown() const {
  Rect v = viewport();
  if (widest * v.h <= v.w || v.x <= 0) return v;
  float w = std::min(output.x, std::round(v.h * widest));
  return {std::floor((output.x - w) / 2), v.y, w, v.h};
}

Rect ViewMapping::shownLogical() const {
  Rect s = shown();
  Vec2 a = outputToLogical({s.x, s.y}), b = outputToLogical({s.x + s.w, s.y + s.h});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

float ViewMapping::outputPerLogical() const { return viewport().h / logical.y; }

// Each axis has its own scale: the viewport is rounded to whole pixels, so
// its sides may be a fraction of a pixel off the exact aspect, and the
// screen's edges must still land on the picture's edges.
Vec2 ViewMapping::outputToLogical(Vec2 pixel) const {
  Rect v = viewport();
  return {(pixel.x - v.x) * logical.x / v.w, (pixel.y - v.y) * logical.y / v.h};
}

Vec2 ViewMapping::logicalToOutput(Vec2 logical) const {
  Rect v = viewport();
  return {v.x + logical.x * v.w / this->logical.x, v.y + logical.y * v.h / this->logical.y};
}

Vec2 ViewMapping::windowToLogical(Vec2 point) const {
  return outputToLogical({point.x * output.x / window.x, point.y * output.y / window.y});
}

Vec2 ViewMapping::logicalToWindow(Vec2 logical) const {
  Vec2 pixel = logicalToOutput(logical);
  return {pixel.x * window.x / output.x, pixel.y * window.y / output.y};
}

Vec2 ViewMapping::fingerToLogical(Vec2 normalised) const {
  return windowToLogical({normalised.x * window.x, normalised.y * window.y});
}

// The safe corners are those of the shown area, pulled in where the
// window's insets reach into it: nothing pinned goes into a bar.
void showOnCamera(Camera& camera, const ViewMapping& view) {
  Rect v = view.viewport(), s = view.shown();
  float k = camera.viewHeight() / v.h;  // world units per output pixel
  float sx = view.output.x / view.window.x, sy = view.output.y / view.window.y;
  float left = std::max(s.x, view.insets.left * sx),
        right = std::min(s.x + s.w, view.output.x - view.insets.right * sx);
  float top = std::max(s.y, view.insets.top * sy),
        bottom = std::min(s.y + s.h, view.output.y - view.insets.bottom * sy);
  camera.shown = {(v.x - s.x) * k, (s.x + s.w - v.x - v.w) * k, 0, 0};
  camera.safe = {(v.x - left) * k, (right - v.x - v.w) * k, (v.y - top) * k, (bottom - v.y - v.h) * k};
}

}  // namespace eng
