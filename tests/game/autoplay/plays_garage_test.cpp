// The autoplay bot against the real garage: the rubbish, the dust, the water
// marks and the tyres, then the car wash through to the paint and the
// unlock, with nothing but what the screen shows, on several seeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/sprite.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/autoplay.hpp"
#include "game/game_types.hpp"
#include "game/interaction/drag.hpp"
#include "game/levels/garage/scene3.hpp"
#include "game/shell/game_manager.hpp"

namespace game::autoplay {
namespace {

class AutoplayGarage : public ::testing::TestWithParam<uint64_t> {
 protected:
  AutoplayGarage()
      : file_(std::filesystem::temp_directory_path() /
              ("autoplay-garage-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()) + ".json")),
        store_((std::filesystem::remove(file_), file_)) {
    eng::registerEngineTypes();
    registerGameTypes();
    GameManager::resetForNewRun();
    world.setPrefs(&store_);
    world.random().reseed(GetParam());
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene3"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene3") return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene3.json", w.log());
      return [](eng::World&) {};
    });
    world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
    world.log().addSink([this](std::string_view line) { ++logged[std::string(line)]; });
    EXPECT_TRUE(world.loadSceneNow("scene3"));
  }
  ~AutoplayGarage() override { std::filesystem::remove(file_); }

  // Where the garage stands, for a failure message.
  std::string state() {
    std::string s = "counter " + std::to_string(GameManager::Instance().Counter) + ", in hand's reach:";
    for (eng::Object* o : world.objects())
      if (o->get<DragBase>()) s += " " + o->name();
    if (Scene3* g = Scene3::instance.get())
      s += "; side button " + std::to_string(g->SideBtnCounter) + ", colour " + std::to_string(g->ColorNumber);
    auto at = [this](const char* name) {
      eng::Object* o = world.findAny(name);
      if (!o) return std::string(name) + " none";
      auto* sprite = o->get<eng::Sprite>();
      return std::string(name) + " at " + std::to_string(o->position().x) + "," + std::to_string(o->position().y) +
             (sprite ? " alpha " + std::to_string(sprite->color.a) : "");
    };
    return s + "; " + at("Arrow") + "; " + at("Dust1") + "; " + at("WaterMark1") + "; " + at("Bubbles") + "; " +
           at("Drop4") + ", last log: " + world.log().lastLine();
  }

  std::filesystem::path file_;
  eng::prefs::Store store_;
  eng::World world;
  std::vector<std::string> said;
  std::map<std::string, int> logged;  // each contact rule's line, by how often it was written
};

TEST_P(AutoplayGarage, FinishesBothHalvesFromTheFirstFrame) {
  Outcome out = playHeadless(world, Goal{}, [this](std::string_view line) { said.emplace_back(line); });
  EXPECT_TRUE(out.reachedGoal) << state();
  EXPECT_EQ(world.prefs().getInt("Level4Lock"), 1);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene3 in ", 0), 0u) << said[0];
  // Every step was played, none skipped: the basket took all eleven, the
  // bottle poured once, and each scrubbing tool worked to its last contact.
  EXPECT_EQ(logged[" Basket and GarageTrash Colliding "], Scene3::kTrash);
  EXPECT_EQ(logged[" Garage Liquid Collider and Liquid Spot Colliding "], 1);
  EXPECT_EQ(logged[" Garage Sponge Collider and Bubbles Colliding "], 11);
  EXPECT_EQ(logged[" Garage Shower Collider and Bubbles Colliding "], 12);
  EXPECT_GE(logged[" Garage Towel Collider and Drops Colliding "], 1);
  EXPECT_EQ(logged[" Garage Spray Collider and Car Colliding "], 21);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayGarage, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::autoplay
