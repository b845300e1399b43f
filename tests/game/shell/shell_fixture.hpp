#pragma once
// A world built from the game's own shell scenes, with a fresh settings file,
// a fresh GameManager and, on request, the ad service over the simulated ad
// network. Two small level scenes that chain one to the other stand in for
// the game's levels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/simulated_network.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/prefs/store.hpp"
#include "game/levels/frame/level_controller.hpp"

namespace game::testing {

// A level whose Next button goes on to the scene named in `next`.
class ChainLevel : public LevelController {
 public:
  std::string next;
  static void describe(eng::TypeBuilder<ChainLevel>& t);

 protected:
  LevelFrameValues frameValues() const override { return {.escapeBuildIndex = 0, .setsScreen = true}; }
  void onNext() override { goThroughLoading(next); }
};

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture();
  ~ShellFixture() override;

  void frames(int n);
  // Frames of 1/60 s until `s` seconds have passed.
  void seconds(double s) { frames(int(std::lround(s * 60))); }
  // Frames until `done` holds, at most `limit`; returns how many ran.
  template <class Done>
  int framesUntil(Done done, int limit = 1200) {
    int n = 0;
    while (!done() && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
  void load(std::string_view scene) { ASSERT_TRUE(world.loadSceneNow(scene)) << scene; }
  void tap(std::string_view name);
  void escape();

  eng::Object& object(std::string_view name);
  template <class T>
  T& component(std::string_view name) {
    T* c = object(name).get<T>();
    if (!c) throw std::runtime_error("no such component on " + std::string(name));
    return *c;
  }
  float fill(std::string_view bar);
  bool buttonOn(std::string_view name);
  eng::HeadlessPlatform& platform() { return platform_; }

  // A simulated ad network whose ads fill quickly, for the scenes' own ad
  // service; startAdService() also starts one and waits for an interstitial.
  void useAdNetwork();
  void startAdService();
  eng::ads::SimulatedNetwork& network() { return *network_; }
  // Network calls whose text starts with `prefix`, e.g. "showInterstitial".
  int callsOf(std::string_view prefix) const;

  std::filesystem::path settingsFile_;
  eng::prefs::Store store_;
  eng::HeadlessPlatform platform_;
  std::unique_ptr<eng::ads::SimulatedNetwork> network_;
  eng::World world;
};

}  // namespace game::testing
