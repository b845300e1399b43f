#pragma once
// The real bedroom scene in a headless world, with a finger to play it and
// shortcuts to the later phases. Other screens load as empty scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "engine/render/sprite.hpp"
#include "game/levels/bedroom/scene1.hpp"

namespace game::testing {

class Bedroom : public ::testing::Test {
 protected:
  Bedroom();
  ~Bedroom() override;

  void frames(int n);
  void seconds(double s) { frames(int(s * 60 + 0.5)); }
  void press(eng::Vec3 at);
  void dragTo(eng::Vec3 at, int steps = 1);
  void release();
  void tap(std::string_view name);  // press and release on the object's collider
  // Picks an item up and drops it on `target`'s position.
  void carry(std::string_view item, std::string_view target);

  eng::Object& object(std::string_view name);
  float alpha(std::string_view name);
  bool colliderOn(std::string_view name);
  scene1& level();

  // Plays the toys and the rubbish by hand, up to the first tool button.
  void playBaskets();
  // Fades every spot of room step `step` (0 cloth ... 3 vacuum) to `opacity`.
  void fadeSpots(size_t step, float opacity);

  std::filesystem::path settingsFile_;
  eng::prefs::Store store_;
  eng::World world;
};

}  // namespace game::testing
