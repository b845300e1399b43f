#pragma once
// A fresh world per test with the simulated network plugged in the way the
// app does it: events pumped in the frame loop on real time, stored settings
// in a scratch file, and the shipped ad config.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/simulated_network.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "game/ads/ad_calls.hpp"

namespace game::testing {

// The unit ids in assets/config/ads.json.
inline const std::string kInterstitialUnit = "spotless-interstitial-placeholder";
inline const std::string kRewardedUnit = "spotless-rewarded-placeholder";
inline const std::string kBannerUnit = "spotless-banner-placeholder";

struct TimedCall {
  double time;  // game time of the frame in which the call was made
  std::string text;
};

inline eng::ads::SimulatedNetworkConfig noFill() {
  eng::ads::SimulatedNetworkConfig config;
  config.fillRate = 0;
  return config;
}

class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture();
  ~AdsFixture() override;

  // Plugs a simulated network into the world; call before startService().
  void connect(eng::ads::SimulatedNetwork::Config config = {});
  // An "AdCalls" object with the service, started by one frame.
  AdCalls& startService();

  void frames(int n = 1);
  void seconds(double s) { frames(int(std::lround(s * 60))); }
  // Runs frames until `done` holds, at most `limit` seconds; false on time-out.
  template <class Done>
  bool runUntil(Done done, double limit = 10) {
    for (int i = 0; i < int(limit * 60) && !done(); ++i) frames();
    return done();
  }

  // Network calls that start with `prefix`, e.g. "loadInterstitial(".
  int count(std::string_view prefix) const;
  std::vector<std::string> callsFrom(std::size_t first) const;
  bool adOnScreen() const { return network->showingAd().has_value(); }

  std::vector<TimedCall> timedCalls;
  std::vector<std::string> logLines;  // game log lines and errors, as printed

  std::filesystem::path settingsFile_;
  eng::prefs::Store store;
  std::optional<eng::ads::SimulatedNetwork> network;
  eng::World world;

 private:
  std::size_t callsSeen_ = 0;
};

}  // namespace game::testing
