// The autoplay bot against the real sixth level: the liquid, the sponge, the
// shower, the towel and the shiner, from the first frame to the Next button
// that goes back to the selection, with nothing but what the screen shows,
// on several seeds.
#include "game/levels/scene6/scene6.hpp"
#include "tests/game/autoplay/level_autoplay.hpp"

namespace game::autoplay {
namespace {

class AutoplayScene6 : public LevelAutoplay {
 protected:
  AutoplayScene6() : LevelAutoplay("scene6") {}
};

TEST_P(AutoplayScene6, WashesAndShinesTheCarAndGoesBackToTheSelection) {
  Outcome out = play();
  EXPECT_TRUE(out.reachedGoal) << state(
      {"Arrow", "Liquid", "Sponge", "Shower", "Towel", "Shiner", "LiquidSpot", "Bubbles", "Drop1", "ShinerLayer"});
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
  EXPECT_EQ(world.sceneName(), "loading");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene6 in ", 0), 0u) << said[0];
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayScene6, ::testing::Values(1, 2, 3));

// From the fifth level's first frame on through the loading screen into the
// sixth, whose Next ends the chain back at the selection.
class AutoplayScene5On : public LevelAutoplay {
 protected:
  AutoplayScene5On() : LevelAutoplay("scene5", {"loading", "scene6"}) {}
};

TEST_P(AutoplayScene5On, PlaysOnThroughTheSixthLevelBackToTheSelection) {
  Outcome out = play(2);
  EXPECT_TRUE(out.reachedGoal)
      << state({"Arrow", "Liquid", "Sponge", "Shower", "Towel", "Shiner", "Bubbles", "ShinerLayer"});
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene5 in ", 0), 0u) << said[0];
  EXPECT_EQ(said[1].rfind("autoplay: completed scene6 in ", 0), 0u) << said[1];
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayScene5On, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::autoplay
