/*
 * Computes rectangles for the banner and the full-screen ad card from the area or screen given,
 * with no state. Sizes are shares of that space, so the layout scales with it.
 */
#include "engine/backends/common/ad_layout.hpp"

#include <algorithm>

namespace eng {

Rect bannerRect(ads::BannerPosition position, Rect area) {
  using P = ads::BannerPosition;
  // An area of 844 by 390 gives a banner 249.6 by 39. In a tall, narrow area the width is capped
  // at the area's, and the 320:50 shape gives way.
  float h = area.h * 0.1f, w = std::min(area.w, h * 320 / 50);
  float left = area.x, centre = area.x + (area.w - w) / 2, right = area.x + area.w - w;
  float top = area.y, middle = area.y + (area.h - h) / 2, bottom = area.y + area.h - h;
  switch (position) {
    case P::TopLeft: return {left, top, w, h};
    case P::TopCenter: return {centre, top, w, h};
    case P::TopRight: return {right, top, w, h};
    case P::Centered: return {centre, middle, w, h};
    case P::CenterLeft: return {left, middle, w, h};
    case P::CenterRight: return {right, middle, w, h};
    case P::BottomLeft: return {left, bottom, w, h};
    case P::BottomCenter: return {centre, bottom, w, h};
    case P::BottomRight: return {right, bottom, w, h};
  }
  // Reached only by a value outside the enumerators.
  return {centre, bottom, w, h};
}

// The close control is a finger's width or more: 13% of the screen's
// height, 50 points on a phone 390 points high.
AdCardLayout adCardLayout(Vec2 screen) {
  Rect card{screen.x * 0.12f, screen.y * 0.1f, screen.x * 0.76f, screen.y * 0.8f};
  // At a height of 390 the control is 50.7 square, 12.7 in from the card's edges.
  float side = screen.y * 0.13f, margin = side * 0.25f;
  Rect close{card.x + card.w - side - margin, card.y + margin, side, side};
  return {card, close};
}

}  // namespace eng
