/*
 * Converts banner positions to and from ints and names through one table indexed by the enum's
 * value. An int or name that matches no position gives nullopt.
 */
#include "engine/ads/banner_position.hpp"

#include <array>
#include <cctype>

namespace eng::ads {
namespace {

// Keep this in the enumerators' order: indexes here are cast to BannerPosition and back without a
// lookup.
constexpr std::array<std::string_view, 9> kNames = {
    "TopLeft",     "TopCenter",  "TopRight",     "Centered",    "CenterLeft",
    "CenterRight", "BottomLeft", "BottomCenter", "BottomRight",
};

bool isSeparator(char c) { return c == '_' || c == '-' || c == ' '; }

char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Only `text` may hold separators. For "bottom", n stops at 6 of BottomLeft's 10 letters, so a
// prefix is no match.
bool sameIgnoringCaseAndSeparators(std::string_view text, std::string_view name) {
  std::size_t n = 0;
  for (char c : text) {
    if (isSeparator(c)) continue;
    if (n == name.size() || folded(c) != folded(name[n])) return false;
    ++n;
  }
  return n == name.size();
}

}  // namespace

std::optional<BannerPosition> bannerPositionFromInt(int value) {
  if (value < 0 || value >= static_cast<int>(kNames.size())) return std::nullopt;
  return static_cast<BannerPosition>(value);
}

std::optional<BannerPosition> bannerPositionFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (sameIgnoringCaseAndSeparators(name, kNames[i])) return static_cast<BannerPosition>(i);
  }
  return std::nullopt;
}

std::string_view bannerPositionName(BannerPosition position) { return kNames[static_cast<std::size_t>(position)]; }

}  // namespace eng::ads
