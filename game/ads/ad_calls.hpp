#pragma once
// The game's one door to the ad mediation SDK. Lives on an object that
// survives scene loads; keeps one interstitial and one rewarded ad loaded,
// shows the banner, and offers show/hide operations to the rest of the game.
// Callers check `instance` first, so the game runs without ads when no ad
// service object exists or the world has no SDK.
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/banner_position.hpp"
#include "engine/core/component.hpp"

namespace game {

class AdCalls : public eng::Component {
 public:
  std::string RewardadUnitId = "YOUR_Reward_AD_UNIT_ID";
  std::string InterstitialadUnitId = "YOUR_Interstitial_AD_UNIT_ID";
  std::string bannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";
  eng::ads::BannerPosition BannerPosition1 = eng::ads::BannerPosition::TopLeft;

  using RewardListener = std::function<void(const std::string& rewardId)>;
  static std::vector<RewardListener> OnRewardCompleted;
  static eng::Ref<AdCalls> instance;

  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewarded(std::string getRewardID);
  void ShowMediationDebugger();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();

  static void describe(eng::TypeBuilder<AdCalls>& t);

 protected:
  void start() override;
};

}  // namespace game
