// The autoplay bot against the real bedroom: it finishes the level from its
// first frame with nothing but what the screen shows, and it notices when a
// level cannot be finished.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/autoplay.hpp"
#include "game/game_types.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/game_manager.hpp"

namespace game::autoplay {
namespace {

// The store's file name carries the process id and the test's name, so tests run side by side
// never share saved unlocks. The comma expression deletes a leftover file before the store is
// built on that path, so a Level2Lock saved by an earlier run cannot satisfy the check.
class AutoplayBedroom : public ::testing::Test {
 protected:
  AutoplayBedroom()
      : file_(std::filesystem::temp_directory_path() /
              ("autoplay-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")),
        store_((std::filesystem::remove(file_), file_)) {
    eng::registerEngineTypes();
    registerGameTypes();
    // GameManager is reached through Instance() and outlives a single test, so a Counter left by
    // the previous test would spoil the count of 7 checked below.
    GameManager::resetForNewRun();
    world.setPrefs(&store_);
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene1"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene1")
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene1.json", w.log());
      return [](eng::World&) {};  // the other screens are not under test
    });
    // Added before the scene loads, so an error logged during loading fails the test as well as
    // one logged in play.
    world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
    EXPECT_TRUE(world.loadSceneNow("scene1"));
  }
  ~AutoplayBedroom() override { std::filesystem::remove(file_); }

  Outcome play() {
    return playHeadless(world, Goal{}, [this](std::string_view line) { said.emplace_back(line); });
  }

  // Declaration order matters: file_ must exist before store_ is built from it, and store_ must
  // outlive world, which holds a pointer to it.
  std::filesystem::path file_;
  eng::prefs::Store store_;
  eng::World world;
  std::vector<std::string> said;
};

TEST_F(AutoplayBedroom, FinishesTheBedroomFromItsFirstFrame) {
  Outcome out = play();
  EXPECT_TRUE(out.reachedGoal);
  EXPECT_EQ(out.levels, 1);
  EXPECT_EQ(world.prefs().getInt("Level2Lock"), 1);
  ASSERT_EQ(said.size(), 1u);
  // rfind from position 0 is a prefix test, because the time that follows differs with the play.
  EXPECT_EQ(said[0].rfind("autoplay: completed scene1 in ", 0), 0u) << said[0];
  EXPECT_LT(out.seconds, 240) << "a player does it in a few minutes";
}

TEST_F(AutoplayBedroom, GetsStuckWhenTheLevelCannotGoOn) {
  world.findAny("CarpetItem8")->setActive(false);  // seven toys: the basket waits for an eighth
  Outcome out = play();
  EXPECT_FALSE(out.reachedGoal);
  EXPECT_EQ(GameManager::Instance().Counter, 7) << "it carried every toy there was";
  EXPECT_EQ(world.prefs().getInt("Level2Lock"), 0);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "autoplay: stuck in scene1: nothing changed for 30 s of game time");
}

}  // namespace
}  // namespace game::autoplay
