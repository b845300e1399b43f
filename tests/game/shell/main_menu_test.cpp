// The main menu: the title and buttons jump in one after another, the
// buttons take presses once all are in, and the back key opens the exit
// pop-up only from a second after that.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/sprite.hpp"
#include "game/shell/game_manager.hpp"
#include "game/shell/main_menu.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

constexpr const char* kButtons[] = {"play", "rate", "Privacy"};

class MainMenu : public ShellFixture {
 protected:
  MainMenu() { load("mainmenu"); }
  mainmenu& menu() { return component<mainmenu>("mainmenu"); }
  void expectButtons(bool on, const char* when) {
    for (const char* b : kButtons) EXPECT_EQ(buttonOn(b), on) << b << " " << when;
  }
  eng::Vec3 popAt() { return object("pop").position(); }
  // The title lands at 1.5 s, "rate" at 3.5 s; the buttons come on the frame
  // after, and the exit pop-up is allowed one second later.
  void untilExitAllowed() {
    framesUntil([] { return GameManager::Instance().exit; });
  }
};

void expectNear(eng::Vec3 actual, eng::Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST_F(MainMenu, StartsWindowedAwakeSingleTouchWithItsSoundAndTheButtonsOff) {
  startAdService();
  int bannersBefore = callsOf("showBanner");
  load("mainmenu");
  frames(1);
  EXPECT_FALSE(platform().fullScreen);
  EXPECT_FLOAT_EQ(world.camera().aspect, 1.5f);
  EXPECT_EQ(platform().sleepTimeout, eng::Platform::kNeverSleep);
  EXPECT_FALSE(platform().multiTouch);
  EXPECT_EQ(platform().orientation, eng::Orientation::LandscapeLeft);
  EXPECT_EQ(component<eng::AudioSource>("bgsound").playCount(), 1u);
  expectButtons(false, "at start");
  EXPECT_FALSE(component<eng::Sprite>("play").enabled()) << "the play button shows once the buttons are in";
  EXPECT_EQ(callsOf("showBanner"), bannersBefore + 1);
}

// Each step starts from the completion of the one before, and a tween first
// moves in the frame after the one that made it, so every link of the chain
// may land a frame late.
constexpr double kChainSlack = 4.0 / 60;

TEST_F(MainMenu, TitleThenRateThenPrivacyLandWhereTheyBelong) {
  eng::Vec3 titleFrom = object("text").position();
  seconds(0.5);
  EXPECT_EQ(object("text").position(), titleFrom) << "the title waits half a second";

  auto at = [&](const char* name, eng::Vec3 where) {
    eng::Vec3 p = object(name).position();
    return (p - where).length() < 1e-4f;
  };
  double titleIn = 0.5 + framesUntil([&] { return at("text", mainmenu::kTitleAt); }) / 60.0;
  EXPECT_NEAR(titleIn, 1.5, kChainSlack);
  EXPECT_FALSE(buttonOn("rate"));
  seconds(0.25);
  EXPECT_NE(object("play").localScale(), (eng::Vec3{1, 1, 1})) << "play pulses from the title's landing";
  EXPECT_FALSE(component<eng::Sprite>("play").enabled());

  double rateIn = titleIn + 0.25 + framesUntil([&] { return at("rate", mainmenu::kRateAt); }) / 60.0;
  EXPECT_NEAR(rateIn, 3.5, 2 * kChainSlack);
  EXPECT_TRUE(component<eng::Sprite>("play").enabled()) << "shown as rate lands";
  frames(1);
  expectButtons(true, "the frame after rate has landed");
  EXPECT_FALSE(GameManager::Instance().exit);

  double privacyIn = rateIn + 1 / 60.0 + framesUntil([&] { return at("Privacy", mainmenu::kPrivacyAt); }) / 60.0;
  EXPECT_NEAR(privacyIn, 5.5, 3 * kChainSlack);
  EXPECT_TRUE(GameManager::Instance().exit) << "a second after the buttons came on";
  seconds(0.3);
  EXPECT_NE(object("Privacy").localScale(), (eng::Vec3{1, 1, 1})) << "Privacy pulses once landed";
}

TEST_F(MainMenu, ButtonsIgnorePressesUntilTheyAreOn) {
  seconds(2.0);
  tap("rate");
  EXPECT_TRUE(platform().openedUrls.empty());
  seconds(2.0);
  tap("rate");
  EXPECT_EQ(platform().openedUrls.size(), 1u);
}

TEST_F(MainMenu, EscapeDoesNothingUntilTheButtonsHaveBeenOnForASecond) {
  frames(1);
  framesUntil([&] { return buttonOn("play"); });
  seconds(0.9);
  escape();
  seconds(0.6);
  expectNear(popAt(), mainmenu::kPopUpParked, "pop-up still parked");
  expectButtons(true, "after an early escape");

  untilExitAllowed();
  escape();
  expectButtons(false, "with the pop-up coming in");
  seconds(0.5);
  expectNear(popAt(), {0, 0, 0}, "pop-up open");
}

TEST_F(MainMenu, EscapeWhileOpenKeepsThePopUpAndTheButtonsOffUntilNo) {
  untilExitAllowed();
  escape();
  seconds(0.6);
  escape();
  seconds(0.6);
  expectNear(popAt(), {0, 0, 0}, "still open");
  expectButtons(false, "after a second escape");
  tap("No");
  seconds(0.5);
  expectButtons(false, "while the pop-up leaves");
  seconds(0.5);
  expectNear(popAt(), mainmenu::kPopUpParked, "parked again");
  expectButtons(true, "once it has left");
}

TEST_F(MainMenu, YesQuits) {
  untilExitAllowed();
  escape();
  seconds(0.6);
  tap("Yes");
  EXPECT_TRUE(platform().quitRequested);
}

TEST_F(MainMenu, PlayGoesToTheSelectionThroughTheLoadingScreenAndForbidsTheExitPopUp) {
  untilExitAllowed();
  tap("play");
  EXPECT_FALSE(GameManager::Instance().exit);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
  EXPECT_EQ(world.sceneName(), "loading");

  // Back on a new menu the pop-up waits for its buttons again.
  load("mainmenu");
  seconds(3.0);
  escape();
  seconds(0.6);
  expectNear(popAt(), mainmenu::kPopUpParked, "a new menu before its buttons' second");
}

}  // namespace
}  // namespace game::testing
