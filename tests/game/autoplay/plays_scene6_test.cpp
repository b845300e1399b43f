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
  EXPECT_TRUE(out.reachedGoal) << state({"Arrow", "Liquid", "Sponge", "Shower", "Towel", "Shiner", "LiquidSpot",
                                         "Bubbles", "Drop1", "ShinerLayer"});
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
  EXPECT_EQ(world.sceneName(), "loading");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene6 in ", 0), 0u) << said[0];
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayScene6, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::autoplay
