#pragma once
// A headless world of the game for tests, with stored settings in a fresh
// file, every engine error turned into a test failure, and a finger to play
// it: frames at 1/60 s, press, drag and release at world points.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"

namespace game::testing {

class PlayedWorld : public ::testing::Test {
 protected:
  PlayedWorld();
  ~PlayedWorld() override;

  void frames(int n);
  void seconds(double s) { frames(int(std::lround(s * 60))); }
  void press(eng::Vec3 at);
  void dragTo(eng::Vec3 at, int steps = 1);  // in equal steps, one a frame
  void release();
  void tap(std::string_view name);  // press and release on the object's collider
  // Starts in one of the game's own scenes, as its file has it; the other
  // screens of the build list are empty scenes. One frame has run.
  void openGameScene(const std::string& scene);

  // Any object of that name, active or not; a test error when there is none.
  eng::Object& object(std::string_view name);
  float alpha(std::string_view name);
  bool colliderOn(std::string_view name);

  std::filesystem::path settingsFile_;
  eng::prefs::Store store_;
  eng::World world;
};

}  // namespace game::testing
