#pragma once
// Where the ad placeholders sit on the engine's screen (logical pixels).
#include "engine/ads/banner_position.hpp"
#include "engine/backends/common/letterbox.hpp"

namespace eng {

// A phone banner's 320:50 shape, a tenth of the area high, placed in the
// area a phone's screen shows (logical pixels), as a real network places
// its banner on the device's screen.
Rect bannerRect(ads::BannerPosition position, Rect area);

struct AdCardLayout {
  Rect card;
  Rect close;  // the close control, in the card's top right corner
};
// Over the play view, so that it is where it is on any screen.
AdCardLayout adCardLayout(Vec2 screen);

}  // namespace eng
