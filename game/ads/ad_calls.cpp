#include "game/ads/ad_calls.hpp"

namespace game {

std::vector<AdCalls::RewardListener> AdCalls::OnRewardCompleted;
eng::Ref<AdCalls> AdCalls::instance;

void AdCalls::describe(eng::TypeBuilder<AdCalls>& t) {
  t.field("RewardadUnitId", &AdCalls::RewardadUnitId)
      .field("InterstitialadUnitId", &AdCalls::InterstitialadUnitId)
      .field("bannerAdUnitId", &AdCalls::bannerAdUnitId)
      .op("ShowInterstitial", &AdCalls::ShowInterstitial)
      .op("ShowBanner", &AdCalls::ShowBanner)
      .op("HideBanner", &AdCalls::HideBanner)
      .op("ShowMediationDebugger", &AdCalls::ShowMediationDebugger);
}

void AdCalls::start() {}
void AdCalls::ShowInterstitial() {}
void AdCalls::ShowBanner() {}
void AdCalls::HideBanner() {}
void AdCalls::ShowRewarded(std::string getRewardID) {}
void AdCalls::ShowMediationDebugger() {}
void AdCalls::InitializeInterstitialAds() {}
void AdCalls::InitializeRewardedAds() {}
void AdCalls::InitializeBannerAds() {}

}  // namespace game
