// The autoplay bot against the real workshop: the rubbish, the four tools,
// the welding bench and its two gears, from the first frame to the Next
// button that leads on to the fifth level, with nothing but what the screen
// shows, on several seeds.
#include "tests/game/autoplay/level_autoplay.hpp"

namespace game::autoplay {
namespace {

class AutoplayWorkshop : public LevelAutoplay {
 protected:
  AutoplayWorkshop() : LevelAutoplay("scene4") {}
};

TEST_P(AutoplayWorkshop, WeldsTheBenchAndTakesNextToTheFifthLevel) {
  Outcome out = play();
  EXPECT_TRUE(out.reachedGoal) << state({"Arrow", "Arrow21", "Welder", "Fault1", "Fault2", "Fault3", "Gol1", "Gol2"});
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene5");
  EXPECT_EQ(world.sceneName(), "loading");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene4 in ", 0), 0u) << said[0];
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayWorkshop, ::testing::Values(1, 2, 3));

// From the workshop's first frame on through the loading screen into the
// fifth level, until its Next asks for the sixth.
class AutoplayWorkshopOn : public LevelAutoplay {
 protected:
  AutoplayWorkshopOn() : LevelAutoplay("scene4", {"loading", "scene5"}) {}
};

TEST_P(AutoplayWorkshopOn, PlaysOnThroughTheFifthLevelUntilTheSixthIsAskedFor) {
  Outcome out = play(2);
  EXPECT_TRUE(out.reachedGoal)
      << state({"Arrow", "Arrow21", "Arrow15", "Sucker", "Liquid", "Dust", "DropsLayer", "ShinerLayer"});
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene6");
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene4 in ", 0), 0u) << said[0];
  EXPECT_EQ(said[1].rfind("autoplay: completed scene5 in ", 0), 0u) << said[1];
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayWorkshopOn, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::autoplay
