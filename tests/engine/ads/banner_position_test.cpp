/*
 * Checks the conversions between banner positions, their stored ints and their names. One table of
 * all nine positions drives the round trip in both directions, and two further tests cover loose
 * spelling of names and input that must give no position.
 */
#include "engine/ads/banner_position.hpp"

#include <gtest/gtest.h>

namespace eng::ads {
namespace {

struct Named {
  int value;
  std::string_view name;
  BannerPosition position;
};

// Settings files store these ints, so the numbering must not drift.
constexpr Named kPositions[] = {
    {0, "TopLeft", BannerPosition::TopLeft},         {1, "TopCenter", BannerPosition::TopCenter},
    {2, "TopRight", BannerPosition::TopRight},       {3, "Centered", BannerPosition::Centered},
    {4, "CenterLeft", BannerPosition::CenterLeft},   {5, "CenterRight", BannerPosition::CenterRight},
    {6, "BottomLeft", BannerPosition::BottomLeft},   {7, "BottomCenter", BannerPosition::BottomCenter},
    {8, "BottomRight", BannerPosition::BottomRight},
};

TEST(BannerPosition, IntsAndNamesMatchTheStoredNumbering) {
  for (const Named& p : kPositions) {
    // The name is streamed into the message because the loop shares one line of code among nine
    // rows.
    EXPECT_EQ(bannerPositionFromInt(p.value), p.position) << p.name;
    EXPECT_EQ(bannerPositionFromName(p.name), p.position) << p.name;
    EXPECT_EQ(bannerPositionName(p.position), p.name);
  }
}

TEST(BannerPosition, NamesIgnoreCaseAndSeparators) {
  for (std::string_view text : {"bottom_center", "BOTTOM-CENTER", "bottom center", "bottomcenter"}) {
    EXPECT_EQ(bannerPositionFromName(text), BannerPosition::BottomCenter) << text;
  }
}

TEST(BannerPosition, RejectsWhatIsNotAPosition) {
  // The values -1 and 9 lie just outside the stored range of 0 to 8.
  for (int value : {-1, 9, 100}) EXPECT_EQ(bannerPositionFromInt(value), std::nullopt) << value;
  // "_" is left with no letters once separators are ignored, and "Top" and "Center" are only
  // beginnings of real names, so prefix matching would fail here.
  for (std::string_view text : {"", "_", "Top", "TopLeftX", "BottomCentre", "Center"}) {
    EXPECT_EQ(bannerPositionFromName(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace eng::ads
