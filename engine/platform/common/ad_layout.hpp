#pragma once
// Where the ad placeholders sit on the engine's screen (logical pixels).
#include "engine/ads/banner_position.hpp"
#include "engine/platform/common/letterbox.hpp"

namespace eng {

// A phone banner's 320:50 shape, a tenth of the screen high.
Rect bannerRect(ads::BannerPosition position, Vec2 screen);

struct AdCardLayout {
  Rect card;
  Rect close;  // the close control, in the card's top right corner
};
AdCardLayout adCardLayout(Vec2 screen);

}  // namespace eng
