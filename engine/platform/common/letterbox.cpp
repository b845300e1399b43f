#include "engine/platform/common/letterbox.hpp"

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

}  // namespace eng
