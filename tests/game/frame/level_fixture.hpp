#pragma once
// A small level for the frame's tests: one tool whose rules object counts
// three dirt spots, a basket that takes two items, and a Next button.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/scene_file.hpp"
#include "engine/core/world.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"
#include "game/interaction/drag.hpp"
#include "game/levels/frame/contact_rules.hpp"
#include "game/levels/frame/level_controller.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {

class TestLevel : public LevelController {
 public:
  void ToolIn();
  void ToolOut();
  void BasketOut() { ++basketOuts; }
  int basketOuts = 0;
  int toolOuts = 0;
  static void describe(eng::TypeBuilder<TestLevel>& t);

 protected:
  LevelFrameValues frameValues() const override { return {0, true, "ToolIn", 1.0, "FairyDust", false}; }
  void onNext() override { goThroughLoading("selection"); }
};

class TestRules : public ContactRules {
 public:
  void BasketOut();
  static void describe(eng::TypeBuilder<TestRules>& t) { t.op("BasketOut", &TestRules::BasketOut); }

 protected:
  std::span<const ContactPair> pairs() const override;
  LevelController* level() override { return levelNamed(world(), "testlevel", "TestRules"); }
};

class LevelFixture : public PlayedWorld {
 protected:
  LevelFixture();
};

}  // namespace game::testing
