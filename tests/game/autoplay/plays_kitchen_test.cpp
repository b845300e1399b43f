// The autoplay bot against the real kitchen: the room, the stove pop-up and
// the sink with its seven plates, from the first frame to the unlock, with
// nothing but what the screen shows, on several seeds.
#include "tests/game/autoplay/level_autoplay.hpp"

namespace game::autoplay {
namespace {

class AutoplayKitchen : public LevelAutoplay {
 protected:
  AutoplayKitchen() : LevelAutoplay("scene2") {}
};

TEST_P(AutoplayKitchen, FinishesTheKitchenFromItsFirstFrame) {
  Outcome out = play();
  EXPECT_TRUE(out.reachedGoal) << state({"Arrow", "Arrow21", "StoveLiquid", "StoveDust1"});
  EXPECT_EQ(world.prefs().getInt("Level3Lock"), 1);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene2 in ", 0), 0u) << said[0];
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayKitchen, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::autoplay
