// The loading screen: banner on, bar for five seconds, banner off near the
// end, then the scene that was asked for, whose art is made while the bar fills.
#include <gtest/gtest.h>

#include "engine/core/sprite.hpp"
#include "game/shell/game_manager.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

using Loading = ShellFixture;

TEST_F(Loading, ShowsTheBannerHidesItFromNineTenthsAndLoadsTheTargetAtTheEnd) {
  startAdService();
  GameManager::Instance().SceneToLoad = "selection";
  load("loading");
  int bannersBefore = callsOf("showBanner");
  frames(1);
  EXPECT_EQ(callsOf("showBanner"), bannersBefore + 1);
  EXPECT_FALSE(platform().fullScreen);
  EXPECT_FLOAT_EQ(world.camera().aspect, 1.5f);
  EXPECT_EQ(platform().orientation, eng::Orientation::LandscapeLeft);
  EXPECT_EQ(platform().preparedScenes, std::vector<std::string>{"selection"});

  // Counting starts at 1 because one frame has already run above. In hiddenAt and nineTenthsAt, 0
  // means not seen yet, so each keeps the first frame that qualifies.
  int frame = 1, hiddenAt = 0, nineTenthsAt = 0;
  float lastFill = 0;
  // The bar needs about 300 frames; the cap of 400 ends the loop if the screen never leaves.
  while (world.sceneName() == "loading" && frame < 400) {
    lastFill = fill("BarFill");
    if (!nineTenthsAt && lastFill >= 0.9f) nineTenthsAt = frame;
    if (!hiddenAt && callsOf("hideBanner") > 0) hiddenAt = frame;
    frames(1);
    ++frame;
  }
  EXPECT_EQ(hiddenAt, nineTenthsAt) << "hidden in the frame the bar reaches 0.9";
  EXPECT_NEAR(nineTenthsAt / 60.0, 4.5, 1.5 / 60);
  EXPECT_EQ(callsOf("hideBanner"), 1) << "once per visit";
  EXPECT_NEAR(frame / 60.0, 5.0, 1.5 / 60);
  // The fill is read before each frame runs, so lastFill is one step behind the frame that filled
  // the bar. A step is 0.2 / 60, as five seconds for a full bar means 0.2 a second.
  EXPECT_GE(lastFill + 0.2f / 60, 1.0f) << "the load follows the frame in which the bar is full";
  EXPECT_EQ(world.sceneName(), "selection");
}

TEST_F(Loading, StartsFromTheFillTheSceneGives) {
  // The expected time is what is left of the bar at 0.2 a second: from 0.5 it is 0.5 / 0.2 = 2.5
  // s, from 0.95 it is 0.05 / 0.2 = 0.25 s, or 15 frames.
  struct {
    float from;
    double seconds;
  } cases[] = {{0, 5.0}, {0.5f, 2.5}, {0.95f, 0.25}};
  for (auto& c : cases) {
    GameManager::Instance().SceneToLoad = "mainmenu";
    load("loading");
    component<eng::Image>("BarFill").fillAmount = c.from;
    int n = framesUntil([&] { return world.sceneName() != "loading"; }, 400);
    EXPECT_EQ(world.sceneName(), "mainmenu") << c.from;
    EXPECT_NEAR(n / 60.0, c.seconds, 1.5 / 60) << c.from;
  }
}

TEST_F(Loading, KeepsTheRequestedSceneAfterLoadingIt) {
  GameManager::Instance().SceneToLoad = "selection";
  load("loading");
  seconds(5.1);
  ASSERT_EQ(world.sceneName(), "selection");
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
  // No new request is made before this second visit, so it can reach the selection only if the
  // first one left SceneToLoad as it was.
  load("loading");
  seconds(5.1);
  EXPECT_EQ(world.sceneName(), "selection") << "the same request serves again";
}

}  // namespace
}  // namespace game::testing
