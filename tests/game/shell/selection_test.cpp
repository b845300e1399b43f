// The level selection screen: locks from the stored keys, the interstitial
// that a Back press left due, the level buttons and the quick sound toggles.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/game_manager.hpp"
#include "game/shell/selection.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

class Selection : public ShellFixture {
 protected:
  selection& screen() { return component<selection>("selection"); }
  float lockAlpha(int level) { return component<eng::Sprite>("lock" + std::to_string(level)).color.a; }
  bool levelOpen(int level) { return buttonOn("Button" + std::to_string(level)); }
  void setLevelOpen(int level, bool open) {
    std::string n = std::to_string(level);
    component<eng::Button>("Button" + n).setEnabled(open);
    component<eng::BoxCollider>("Button" + n).setEnabled(open);
    component<eng::Sprite>("lock" + n).color.a = open ? 0.0f : 1.0f;
  }
};

TEST_F(Selection, AFirstRunShowsOnlyTheFirstLevelOpenAndAsksForNoInterstitial) {
  startAdService();
  load("selection");
  frames(1);
  EXPECT_TRUE(levelOpen(1));
  for (int level = 2; level <= 4; ++level) {
    EXPECT_FALSE(levelOpen(level)) << level;
    EXPECT_EQ(lockAlpha(level), 1.0f) << level;
  }
  EXPECT_EQ(callsOf("showInterstitial"), 0);
  EXPECT_FALSE(world.prefs().hasKey("showADs"));
  EXPECT_TRUE(GameManager::Instance().SoundOn);
  EXPECT_FALSE(platform().fullScreen);
  EXPECT_FLOAT_EQ(world.camera().aspect, 1.5f);
}

TEST_F(Selection, ALockKeyOpensOnOneClosesOnZeroAndOtherwiseLeavesTheSceneAlone) {
  struct {
    std::optional<int> stored;
    bool sceneOpen, open;
  } cases[] = {
      {std::nullopt, true, false}, {1, false, true}, {0, true, false}, {7, false, false},
      {7, true, true},             {-1, true, true}, {2, false, false},
  };
  for (auto& c : cases) {
    if (c.stored) world.prefs().setInt("Level3Lock", *c.stored);
    load("selection");
    setLevelOpen(3, c.sceneOpen);
    frames(1);
    std::string label = std::to_string(c.stored.value_or(-99)) + (c.sceneOpen ? " over an open button" : " over a locked one");
    EXPECT_EQ(levelOpen(3), c.open) << label;
    EXPECT_EQ(lockAlpha(3), c.open ? 0.0f : 1.0f) << label;
    EXPECT_FALSE(levelOpen(2)) << "the other keys are untouched: " << label;
    world.prefs().setInt("Level3Lock", 0);
  }
}

TEST_F(Selection, UnlockedLevelsTakePresses) {
  for (const char* key : {"Level2Lock", "Level3Lock", "Level4Lock"}) world.prefs().setInt(key, 1);
  load("selection");
  frames(1);
  for (int level = 2; level <= 4; ++level) EXPECT_EQ(lockAlpha(level), 0.0f) << level;
  tap("Button4");
  frames(1);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene4");
  EXPECT_EQ(world.sceneName(), "loading");
}

TEST_F(Selection, ALockedLevelIgnoresAPress) {
  load("selection");
  frames(1);
  tap("Button2");
  frames(2);
  EXPECT_EQ(world.sceneName(), "selection");
  EXPECT_EQ(component<eng::AudioSource>("TaskSound1").playCount(), 0u);
}

struct DueCase {
  int stored;
  bool adService;
  int requests;
  std::optional<int> after;
};

class SelectionInterstitial : public Selection, public ::testing::WithParamInterface<DueCase> {};

TEST_P(SelectionInterstitial, IsAskedForOnlyWhenDueAndThenMarkedDone) {
  const DueCase& c = GetParam();
  if (c.adService) startAdService();
  if (c.stored) world.prefs().setInt("showADs", c.stored);
  load("selection");
  frames(1);
  if (c.adService) {
    EXPECT_EQ(callsOf("showInterstitial"), c.requests);
  }
  std::optional<int> after;
  if (world.prefs().hasKey("showADs")) after = world.prefs().getInt("showADs");
  EXPECT_EQ(after, c.after);
}

INSTANTIATE_TEST_SUITE_P(StoredShowADs, SelectionInterstitial,
                         ::testing::Values(DueCase{5, true, 1, 1}, DueCase{5, false, 0, 1}, DueCase{1, true, 0, 1},
                                           DueCase{0, true, 0, std::nullopt}, DueCase{3, true, 0, 3}));

TEST_F(Selection, EachLevelButtonSoundsBurstsAndOpensItsLevelThroughTheLoadingScreen) {
  for (int level = 1; level <= 4; ++level) {
    load("selection");
    frames(1);
    screen().SelectionButton(level);
    EXPECT_EQ(world.log().lastLine(), " Button Pressed is = " + std::to_string(level));
    EXPECT_EQ(component<eng::AudioSource>("TaskSound1").playCount(), 1u);
    EXPECT_TRUE(component<eng::ParticleEffect>("Hit" + std::to_string(level)).isPlaying());
    EXPECT_EQ(world.sceneName(), "selection") << "the level opens in a later pass";
    frames(1);
    EXPECT_EQ(world.log().lastLine(), " Selection " + std::to_string(level) + " ");
    EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene" + std::to_string(level));
    EXPECT_EQ(world.sceneName(), "loading");
  }
}

TEST_F(Selection, AnUnknownLevelNumberOnlyLogsAndSounds) {
  load("selection");
  frames(1);
  GameManager::Instance().SceneToLoad = "selection";
  screen().SelectionButton(5);
  EXPECT_EQ(world.log().lastLine(), " Button Pressed is = 5");
  EXPECT_EQ(component<eng::AudioSource>("TaskSound1").playCount(), 1u);
  for (int hit = 1; hit <= 4; ++hit)
    EXPECT_EQ(component<eng::ParticleEffect>("Hit" + std::to_string(hit)).playCount(), 0u) << hit;
  frames(3);
  EXPECT_EQ(world.sceneName(), "selection");
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
}

TEST_F(Selection, EscapeGoesBackToTheSplash) {
  load("selection");
  frames(1);
  escape();
  EXPECT_EQ(world.sceneName(), "splash");
}

TEST_F(Selection, TheCrossToggleCountsSoundOnAtStartEvenWhenMuted) {
  world.audio().volume = 0;
  load("selection");
  frames(1);
  EXPECT_EQ(component<eng::Sprite>("Cross").color.a, 0.0f);
  screen().SoundButton();
  EXPECT_EQ(world.log().lastLine(), "Sound Off ");
  EXPECT_EQ(world.audio().volume, 0.0f);
  EXPECT_EQ(component<eng::Sprite>("Cross").color, eng::Color::white(1));
  screen().SoundButton();
  EXPECT_EQ(world.log().lastLine(), "Sound On ");
  EXPECT_EQ(world.audio().volume, 1.0f);
  EXPECT_EQ(component<eng::Sprite>("Cross").color, eng::Color::white(0));
}

TEST_F(Selection, TheSoundButtonSwapsItsPicture) {
  load("selection");
  frames(1);
  tap("SoundBtn");
  EXPECT_EQ(component<eng::Sprite>("SoundBtn").resource, "Sound/SoundOff");
  EXPECT_EQ(world.audio().volume, 0.0f);
  EXPECT_FALSE(GameManager::Instance().SoundOn);
  tap("SoundBtn");
  EXPECT_EQ(component<eng::Sprite>("SoundBtn").resource, "Sound/SoundOn");
  EXPECT_EQ(world.audio().volume, 1.0f);
}

TEST_F(Selection, MoreGamesOnlyLogs) {
  load("selection");
  frames(1);
  screen().MoreGamesButton();
  EXPECT_EQ(world.log().lastLine(), " More Games Link Here ");
  frames(2);
  EXPECT_EQ(world.sceneName(), "selection");
}

}  // namespace
}  // namespace game::testing
