/*
 * Works out, in logical pixels and from the screen size alone, where a banner and the full-screen
 * ad's card go. It keeps no state, so drawing and press testing get the same rectangles from the
 * same screen size.
 */
#include "engine/platform/common/ad_layout.hpp"

#include <algorithm>

namespace eng {

Rect bannerRect(ads::BannerPosition position, Vec2 screen) {
  using P = ads::BannerPosition;
  // On a 1280 by 720 screen this gives 72 by 460.8; on a very narrow screen the width stops at the
  // screen's and the height stays.
  float h = screen.y * 0.1f, w = std::min(screen.x, h * 320 / 50);
  float left = 0, centre = (screen.x - w) / 2, right = screen.x - w;
  float top = 0, middle = (screen.y - h) / 2, bottom = screen.y - h;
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
  // A value that matches no case lands at the bottom centre.
  return {centre, bottom, w, h};
}

// The close control is a finger's width or more: 9% of the screen's height.
AdCardLayout adCardLayout(Vec2 screen) {
  Rect card{screen.x * 0.12f, screen.y * 0.1f, screen.x * 0.76f, screen.y * 0.8f};
  // At 720 high the control is 64.8 across and sits 19.44 in from the card's top and right edges.
  float side = screen.y * 0.09f, margin = side * 0.3f;
  Rect close{card.x + card.w - side - margin, card.y + margin, side, side};
  return {card, close};
}

}  // namespace eng
