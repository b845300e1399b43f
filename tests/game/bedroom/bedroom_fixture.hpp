#pragma once
// The real bedroom scene in a headless world, with a finger to play it and
// shortcuts to the later phases. Other screens load as empty scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"
#include "game/levels/bedroom/scene1.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {

class Bedroom : public PlayedWorld {
 protected:
  Bedroom();

  // Picks an item up and drops it on `target`'s position.
  void carry(std::string_view item, std::string_view target);
  scene1& level();

  // Plays the toys and the rubbish by hand, up to the first tool button.
  void playBaskets();
  // Fades every spot of room step `step` (0 cloth ... 3 vacuum) to `opacity`.
  void fadeSpots(size_t step, float opacity);
};

}  // namespace game::testing
