#pragma once
// An SDK whose load outcomes the test decides, one ad kind at a time; the
// simulated network has one fill rate for every unit, so it cannot fail the
// rewarded ad while the interstitial fills.
#include <string>
#include <vector>

#include "engine/ads/sdk.hpp"
#include "engine/core/world.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace game::testing {

class ManualSdk final : public eng::ads::Sdk {
 public:
  explicit ManualSdk(const eng::World& world) : world_(world) {}

  void onInitialized(eng::ads::InitializedHandler) override {}
  void setSdkKey(std::string) override {}
  void setUserId(std::string) override {}
  void initialize() override {}
  bool isInitialized() const override { return true; }

  void addInterstitialHandlers(eng::ads::InterstitialHandlers h) override { interstitial_.push_back(std::move(h)); }
  void addRewardedHandlers(eng::ads::RewardedHandlers h) override { rewarded_.push_back(std::move(h)); }

  void loadInterstitial(const std::string& unit) override { loads.push_back({world_.time().time, "interstitial"}); }
  bool isInterstitialReady(const std::string&) const override { return false; }
  void showInterstitial(const std::string&, const std::string&, const std::string&) override {}

  void loadRewarded(const std::string& unit) override { loads.push_back({world_.time().time, "rewarded"}); }
  bool isRewardedReady(const std::string&) const override { return false; }
  void showRewarded(const std::string&, const std::string&, const std::string&) override {}

  void createBanner(const std::string&, eng::ads::BannerPosition) override {}
  void setBannerBackgroundColor(const std::string&, eng::Color) override {}
  void showBanner(const std::string&) override {}
  void hideBanner(const std::string&) override {}
  void showMediationDebugger() override {}
  void pump(double) override {}

  // Outcomes of the load in flight, delivered to every registered set.
  void interstitialLoaded() {
    for (auto& set : interstitial_) set.loaded("i", {});
  }
  void rewardedFailed() {
    for (auto& set : rewarded_) set.loadFailed("r", {eng::ads::kErrorNoFill, "No Fill"});
  }

  std::vector<TimedCall> loads;

 private:
  const eng::World& world_;
  std::vector<eng::ads::InterstitialHandlers> interstitial_;
  std::vector<eng::ads::RewardedHandlers> rewarded_;
};

}  // namespace game::testing
