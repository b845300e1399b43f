// The quick sound toggle and the stored switches across levels that follow
// each other without the selection screen in between.
#include <gtest/gtest.h>

#include "engine/core/sprite.hpp"
#include "game/shell/game_manager.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

using LevelChain = ShellFixture;

TEST_F(LevelChain, MutingInOneLevelLastsUntilTheNextLevelStarts) {
  load("selection");
  frames(1);
  ASSERT_TRUE(GameManager::Instance().SoundOn);
  GameManager::Instance().SceneToLoad = "chain_a";
  world.loadScene(2);
  framesUntil([&] { return world.sceneName() == "chain_a"; });
  frames(1);

  // This press takes the flag from true to false and the volume to 0. The flag lives in the
  // GameManager and outlasts the level, which is what sets up the mismatch checked in chain_b.
  tap("SoundBtn");
  EXPECT_EQ(world.audio().volume, 0.0f);
  EXPECT_EQ(world.log().lastLine(), "Sound Off ");
  component<ChainLevel>("chain_a").NextButton();
  framesUntil([&] { return world.sceneName() == "chain_b"; });
  frames(1);
  EXPECT_EQ(world.audio().volume, 1.0f) << "the next level applies the stored switches";
  EXPECT_FALSE(GameManager::Instance().SoundOn) << "the quick flag is not reset";
  EXPECT_EQ(component<eng::Sprite>("SoundBtn").resource, "Sound/SoundOn");

  // The flag is still false from chain_a while the volume is already back at 1, so this press only
  // brings the two into step: false to true, with nothing to hear. The press after it goes true to
  // false and mutes.
  tap("SoundBtn");
  EXPECT_EQ(world.log().lastLine(), "Sound On ");
  EXPECT_EQ(world.audio().volume, 1.0f) << "the first press turns on what is already on";
  tap("SoundBtn");
  EXPECT_EQ(world.log().lastLine(), "Sound Off ");
  EXPECT_EQ(world.audio().volume, 0.0f);
}

TEST_F(LevelChain, MusicOffWithVolumeOnStartsALevelAudible) {
  world.prefs().setInt("soundBtn", 5);
  world.prefs().setInt("volumeBtn", 0);
  load("mainmenu");
  EXPECT_EQ(component<eng::Image>("MusicBtn").resource, "Shell/MusicOff");
  EXPECT_EQ(world.audio().volume, 1.0f);
  // Silenced by hand so that the 1 read below must have been set by chain_a starting, and cannot
  // be left over from the menu.
  world.audio().volume = 0;
  load("chain_a");
  frames(1);
  EXPECT_EQ(world.audio().volume, 1.0f);
}

}  // namespace
}  // namespace game::testing
