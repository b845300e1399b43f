// A level played a second time in the same world allocates nothing in the
// game's frames of play: the first play grows every pool, list and table
// (tween slots, delayed calls, children lists, components by id), and the
// second, the same play from the same seed, finds them grown. Each frame of
// a level's events (a tween made, a component added, a choice's picture
// switched, a tool called in) must then stay off the heap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/block_pool.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/player.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"
#include "bench/common/heap_count.hpp"

namespace game::autoplay {
namespace {

// The headless platform keeps the name of every scene it is asked to
// prepare and every buzz it is asked for, for tests to read: lists of its
// own, growing with each level start and each item collected, not the
// game's work.
struct ForgetfulPlatform : eng::HeadlessPlatform {
  void prepareScene(const std::string&) override {}
  void vibrate(int) override {}
};

struct Play {
  long frames = 0, gameAllocations = 0, framesAllocating = 0, botAllocations = 0;
  bool completed = false;
};

class SecondPlay : public ::testing::Test {
 protected:
  SecondPlay()
      : file_(std::filesystem::temp_directory_path() / ("second-play-" + std::to_string(getpid()) + ".json")),
        store_((std::filesystem::remove(file_), file_)) {
    eng::registerEngineTypes();
    registerGameTypes();
    GameManager::resetForNewRun();
    world.setPlatform(&platform_);
    world.setPrefs(&store_);
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene1"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene1")
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene1.json", w.log());
      return [](eng::World&) {};
    });
    world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
    // The bot's allocations are its own, counted apart from the game's.
    world.addFramePump([this](eng::World&) {
      long before = bench::heapAllocations();
      player_->look();
      lookAllocations_ = bench::heapAllocations() - before;
    });
  }
  ~SecondPlay() override { std::filesystem::remove(file_); }

  // The bedroom from its first frame to its Next button, by a new bot. The
  // frame that leaves the level (the settings saved, the next scene loaded)
  // is not play.
  Play playBedroom() {
    Play play;
    if (!world.loadSceneNow("scene1")) return play;
    world.random().reseed(1);
    Player player(world);
    player_ = &player;
    constexpr int kMostFrames = 60 * 60 * 20;
    for (int f = 0; f < kMostFrames && player.levelsCompleted() == 0; ++f) {
      lookAllocations_ = 0;
      long before = bench::heapAllocations();
      world.frame(1.0 / 60);
      if (world.sceneName() != "scene1") {
        play.completed = true;
        break;
      }
      long game = bench::heapAllocations() - before - lookAllocations_;
      ++play.frames;
      play.gameAllocations += game;
      play.framesAllocating += game > 0;
      play.botAllocations += lookAllocations_;
    }
    player_ = nullptr;
    return play;
  }

  std::filesystem::path file_;
  eng::prefs::Store store_;
  ForgetfulPlatform platform_;
  eng::World world;
  Player* player_ = nullptr;
  long lookAllocations_ = 0;
};

TEST_F(SecondPlay, TheBedroomPlayedAgainAllocatesNothingInTheGame) {
  if (!eng::pool::pooling()) GTEST_SKIP() << "the sanitizer build takes components from the heap";
  Play first = playBedroom();
  ASSERT_TRUE(first.completed) << "the first play did not reach the Next button in " << first.frames << " frames";
  // The first play's events do allocate, as pools grow: a counter that saw
  // none would not be counting.
  EXPECT_GT(first.gameAllocations, 0);

  Play second = playBedroom();
  ASSERT_TRUE(second.completed) << "the second play did not reach the Next button in " << second.frames << " frames";
  EXPECT_EQ(second.frames, first.frames) << "the same seed plays the same level the same way";
  EXPECT_EQ(second.gameAllocations, 0) << "in " << second.framesAllocating << " of " << second.frames << " frames";
}

}  // namespace
}  // namespace game::autoplay
