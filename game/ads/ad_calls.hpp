#pragma once
// The game's one door to the ad mediation SDK. Lives on an object that
// survives scene loads; keeps one interstitial and one rewarded ad loaded,
// shows the banner, and offers show/hide operations to the rest of the game.
// Callers check `instance` first, so the game runs without ads when no ad
// service object exists; the service itself stays quiet when the world has
// no SDK (world.ads() is null).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/banner_position.hpp"
#include "engine/core/component.hpp"

namespace eng::ads {
class Sdk;
}

namespace game {

struct AdConfig;

class AdCalls : public eng::Component {
 public:
  std::string RewardadUnitId = "YOUR_Reward_AD_UNIT_ID";
  std::string InterstitialadUnitId = "YOUR_Interstitial_AD_UNIT_ID";
  std::string bannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";
  eng::ads::BannerPosition BannerPosition1 = eng::ads::BannerPosition::TopLeft;

  // Raised with the reward id when a rewarded ad grants its reward.
  using RewardListener = std::function<void(const std::string& rewardId)>;
  static std::vector<RewardListener> OnRewardCompleted;
  static eng::Ref<AdCalls> instance;

  // Where start-up reads the SDK key, the unit ids and the banner position.
  // Relative paths are taken from the working directory; the app points it
  // into its assets folder.
  static std::filesystem::path configFile;

  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewarded(std::string getRewardID);
  void ShowMediationDebugger();
  // The handlers go to the SDK once per service; every call loads.
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();

  static void describe(eng::TypeBuilder<AdCalls>& t);

 protected:
  void start() override;

 private:
  // Called by name after a backoff, so they are registered operations.
  void LoadInterstitial();
  void LoadRewardedAd();
  void RewardUser();

  eng::ads::Sdk* sdk() const;
  void applyConfig(const AdConfig& config);
  void addInterstitialHandlers(eng::ads::Sdk& ads);
  void addRewardedHandlers(eng::ads::Sdk& ads);
  void retryLater(const char* operation);
  void loadSucceeded() { retryAttempt = 0; }

  std::string reward;
  int retryAttempt = 0;
  bool interstitialHandlersAdded_ = false;
  bool rewardedHandlersAdded_ = false;
};

}  // namespace game
