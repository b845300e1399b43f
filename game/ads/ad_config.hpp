#pragma once
// The ad settings that differ per build and per store: the SDK key, the three
// ad unit ids and where the banner sits. They live in assets/config/ads.json
// so that nobody edits code to change them:
//
//   { "sdkKey": "...86 letters, digits, - or _...",
//     "RewardadUnitId": "...", "InterstitialadUnitId": "...", "bannerAdUnitId": "...",
//     "BannerPosition1": "BottomCenter" }   (or a number 0..8)
//
// A value that is missing or malformed is left out (reported with the file and
// the field), so the ad service keeps its own default for it.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/ads/banner_position.hpp"
#include "engine/core/log.hpp"

namespace game {

struct AdConfig {
  std::optional<std::string> sdkKey;
  std::optional<std::string> rewardedUnitId;
  std::optional<std::string> interstitialUnitId;
  std::optional<std::string> bannerUnitId;
  std::optional<eng::ads::BannerPosition> bannerPosition;
};

inline constexpr std::size_t kSdkKeyLength = 86;

// Reports every fault to `log` as an error. The key's value never appears
// in a message, only what is wrong with it.
AdConfig readAdConfig(const std::filesystem::path& file, eng::Log& log);

bool isWellFormedSdkKey(std::string_view key);

}  // namespace game
