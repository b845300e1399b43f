#pragma once
// Where a banner sits on screen. The numbering is stable because settings
// files store it as an int.
#include <optional>
#include <string_view>

namespace eng::ads {

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

std::optional<BannerPosition> bannerPositionFromInt(int value);

// Accepts "BottomCenter" as well as "bottom_center" or "bottom-center":
// case and separators are ignored.
std::optional<BannerPosition> bannerPositionFromName(std::string_view name);

std::string_view bannerPositionName(BannerPosition position);

}  // namespace eng::ads
