#pragma once
// The autoplay bot against one real level, on a seed: a fresh headless
// world with that level's scene file and empty screens around it, every
// engine error a test failure, every fault its audit finds one too, and
// what the bot says kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/sprite.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/autoplay.hpp"
#include "tests/game/autoplay/backdrop_watch.hpp"
#include "game/game_types.hpp"
#include "game/interaction/drag.hpp"
#include "game/shell/game_manager.hpp"

namespace game::autoplay {

class LevelAutoplay : public ::testing::TestWithParam<uint64_t> {
 protected:
  // `scene` is played from its first frame; the `alsoReal` scenes are read
  // from their files too, for a play that goes on through them.
  explicit LevelAutoplay(std::string scene, std::vector<std::string> alsoReal = {})
      : scene_(std::move(scene)),
        file_(std::filesystem::temp_directory_path() /
              ("autoplay-" + scene_ + "-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()) + ".json")),
        store_((std::filesystem::remove(file_), file_)) {
    eng::registerEngineTypes();
    registerGameTypes();
    GameManager::resetForNewRun();
    world.setPrefs(&store_);
    world.random().reseed(GetParam());
    std::vector<std::string> list{"splash", "mainmenu", "loading", "home", "selection", scene_};
    for (const std::string& s : alsoReal)
      if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
    world.scenes().set(list);
    alsoReal.push_back(scene_);
    real_ = alsoReal;
    world.setSceneSource([real = alsoReal](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (std::find(real.begin(), real.end(), name) != real.end())
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / (name + ".json"), w.log());
      return [](eng::World&) {};
    });
    world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
    EXPECT_TRUE(world.loadSceneNow(scene_));
  }
  ~LevelAutoplay() override { std::filesystem::remove(file_); }

  // Every play also fails on what a player must never meet (PlayAudit), and
  // on backdrops that end short of a 20:9 screen.
  Outcome play(int levels = 1) {
    eng::Object& watcher = world.create("BackdropWatch");
    watcher.keepOnLoad();
    auto* watch = watcher.add<BackdropWatch>();
    watch->scenes = real_;
    Outcome out =
        playHeadless(world, Goal{.levels = levels}, [this](std::string_view line) { said.emplace_back(line); });
    for (const std::string& fault : out.faults) ADD_FAILURE() << "a player would meet this: " << fault;
    EXPECT_EQ(watch->fault, "");
    watcher.destroy();
    return out;
  }

  // Where the level stands, for a failure message: the counter, what has a
  // drag component, and where the `watched` objects are and how visible.
  std::string state(std::initializer_list<const char*> watched) {
    std::string s = "scene " + world.sceneName() + ", counter " + std::to_string(GameManager::Instance().Counter) +
                    ", held by the hand:";
    for (eng::Object* o : world.objects())
      if (o->get<DragBase>()) s += " " + o->name();
    for (const char* name : watched) {
      s += "; ";
      eng::Object* o = world.findAny(name);
      if (!o) {
        s += std::string(name) + " none";
        continue;
      }
      auto* sprite = o->get<eng::Sprite>();
      s += std::string(name) + " at " + std::to_string(o->position().x) + "," + std::to_string(o->position().y) +
           (sprite ? " alpha " + std::to_string(sprite->color.a) : "");
    }
    return s + ", last log: " + world.log().lastLine();
  }

  std::string scene_;
  std::vector<std::string> real_;  // the scenes read from their files
  std::filesystem::path file_;
  eng::prefs::Store store_;
  eng::World world;
  std::vector<std::string> said;
};

}  // namespace game::autoplay
