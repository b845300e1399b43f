// The autoplay bot against the real kitchen: the room, the stove pop-up and
// the sink with its seven plates, from the first frame to the unlock, with
// nothing but what the screen shows, on several seeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/sprite.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/autoplay.hpp"
#include "game/game_types.hpp"
#include "game/interaction/drag.hpp"
#include "game/shell/game_manager.hpp"

namespace game::autoplay {
namespace {

class AutoplayKitchen : public ::testing::TestWithParam<uint64_t> {
 protected:
  AutoplayKitchen()
      : file_(std::filesystem::temp_directory_path() /
              ("autoplay-kitchen-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()) + ".json")),
        store_((std::filesystem::remove(file_), file_)) {
    eng::registerEngineTypes();
    registerGameTypes();
    GameManager::resetForNewRun();
    world.setPrefs(&store_);
    world.random().reseed(GetParam());
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene2"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene2") return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene2.json", w.log());
      return [](eng::World&) {};
    });
    world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
    EXPECT_TRUE(world.loadSceneNow("scene2"));
  }
  ~AutoplayKitchen() override { std::filesystem::remove(file_); }

  // Where the kitchen stands, for a failure message.
  std::string state() {
    std::string s = "counter " + std::to_string(GameManager::Instance().Counter) + ", held by the hand:";
    for (eng::Object* o : world.objects())
      if (o->get<DragBase>()) s += " " + o->name();
    auto at = [this](const char* name) {
      eng::Object* o = world.findAny(name);
      if (!o) return std::string(name) + " none";
      auto* sprite = o->get<eng::Sprite>();
      return std::string(name) + " at " + std::to_string(o->position().x) + "," + std::to_string(o->position().y) +
             (sprite ? " alpha " + std::to_string(sprite->color.a) : "");
    };
    return s + "; " + at("Arrow") + "; " + at("Arrow21") + "; " + at("StoveLiquid") + "; " + at("StoveDust1") +
           ", last log: " + world.log().lastLine();
  }

  std::filesystem::path file_;
  eng::prefs::Store store_;
  eng::World world;
  std::vector<std::string> said;
};

TEST_P(AutoplayKitchen, FinishesTheKitchenFromItsFirstFrame) {
  Outcome out = playHeadless(world, Goal{}, [this](std::string_view line) { said.emplace_back(line); });
  EXPECT_TRUE(out.reachedGoal) << state();
  EXPECT_EQ(world.prefs().getInt("Level3Lock"), 1);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene2 in ", 0), 0u) << said[0];
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayKitchen, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::autoplay
