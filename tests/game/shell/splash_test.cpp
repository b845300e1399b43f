// The splash loader: four seconds of bar, one interstitial request late in
// the fill, then the main menu, whose art is made while the bar fills.
#include <gtest/gtest.h>

#include "engine/core/sprite.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

using Splash = ShellFixture;

// The bar fills in 4 s, so it passes 0.8 near 3.2 s, about frame 192, and is full near frame 240,
// with the menu one frame later. The tolerance of 1.5 / 60 allows a frame and a half of rounding.
TEST_F(Splash, AsksForTheInterstitialPastFourFifthsAndOpensTheMenuTheFrameAfterTheBarIsFull) {
  useAdNetwork();
  load("splash");
  // Frames count from 1, so 0 means that the event has not happened yet.
  int frame = 0, requestedAt = 0, firstPast = 0, fullAt = 0, menuAt = 0;
  while (world.sceneName() == "splash" && frame < 400) {
    frames(1);
    ++frame;
    // The loop must leave before fill(), which looks the bar up by name in the current scene and
    // throws when there is none.
    if (world.sceneName() != "splash") {
      menuAt = frame;
      break;
    }
    if (!firstPast && fill("BarFill") > 0.8f) firstPast = frame;
    if (!fullAt && fill("BarFill") >= 1) fullAt = frame;
    if (!requestedAt && callsOf("showInterstitial") > 0) requestedAt = frame;
    ASSERT_LE(fill("BarFill"), 1.0f);
  }
  EXPECT_EQ(world.sceneName(), "mainmenu");
  EXPECT_EQ(requestedAt, firstPast) << "asked in the very frame the bar passes 0.8";
  EXPECT_NEAR(firstPast / 60.0, 3.2, 1.5 / 60);
  EXPECT_NEAR(fullAt / 60.0, 4.0, 1.5 / 60);
  EXPECT_EQ(menuAt, fullAt + 1);
  EXPECT_EQ(callsOf("showInterstitial"), 1) << "once per visit";
  EXPECT_EQ(platform().preparedScenes, std::vector<std::string>{"mainmenu"});
}

TEST_F(Splash, FillsFromEmptyWhateverTheSceneLeftInTheBar) {
  load("splash");
  // If this value survived, the bar would already be past 0.8. One frame from empty adds about
  // 0.004, well under the 0.05 checked below.
  component<eng::Image>("BarFill").fillAmount = 0.95f;
  frames(1);
  EXPECT_LT(fill("BarFill"), 0.05f);
  EXPECT_EQ(world.sceneName(), "splash");
}

TEST_F(Splash, RunsWithoutAnAdService) {
  load("splash");
  // 4.1 s is 246 frames, a few more than the full bar needs. No network is set, so the fill must
  // finish without an interstitial to show.
  seconds(4.1);
  EXPECT_EQ(world.sceneName(), "mainmenu");
}

}  // namespace
}  // namespace game::testing
