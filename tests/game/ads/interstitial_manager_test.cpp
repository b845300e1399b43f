/*
 * Tests the presenter that switches on a canvas and an ads object for three seconds and then
 * switches both off. The parameterised cases set the time scale to tell its two ways of counting
 * apart: the pause panel runs on real time, the simple one on game time. The other tests cover a
 * second presenter giving way to the first, and the whole chain in which switching the ads object
 * on and off makes its trigger load and then show an interstitial.
 */
#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "game/ads/ad_triggers.hpp"
#include "game/ads/interstitial_manager.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace game::testing {
namespace {

class PresenterTest : public AdsFixture {
 protected:
  // A presenter with its dimmed panel and ads object, both hidden.
  interstitialManager& makePresenter(const std::string& name = "interstitialManager") {
    eng::Object& root = world.create(name);
    eng::Object& canvas = world.create("Canvas", &root);
    eng::Object& ads = world.create("Ads", &root);
    canvas.setActive(false);
    ads.setActive(false);
    auto* presenter = root.add<interstitialManager>();
    presenter->canvasObject = &canvas;
    presenter->adsObject = &ads;
    return *presenter;
  }
  // shown and hidden each need both objects to agree, so with one on and the other off both return
  // false; that is why the timing test checks the two of them.
  static bool shown(const interstitialManager& p) { return p.canvasObject->activeSelf() && p.adsObject->activeSelf(); }
  static bool hidden(const interstitialManager& p) {
    return !p.canvasObject->activeSelf() && !p.adsObject->activeSelf();
  }
};

struct Timing {
  const char* what;
  bool pausePanel;
  float timeScale;
  double realSeconds;
  bool stillShown;
};

// GoogleTest finds this by its name and argument types and prints the case's name instead of its
// raw bytes.
void PrintTo(const Timing& c, std::ostream* os) { *os << c.what; }

class SequenceTest : public PresenterTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(SequenceTest, ShowsBothObjectsForThreeSeconds) {
  const Timing& c = GetParam();
  interstitialManager& presenter = makePresenter();
  frames();
  world.setTimeScale(c.timeScale);
  presenter.showInterstitial_Pause(c.pausePanel);
  EXPECT_TRUE(shown(presenter));
  seconds(c.realSeconds);
  EXPECT_EQ(shown(presenter), c.stillShown);
  EXPECT_EQ(hidden(presenter), !c.stillShown);
}

// The times sit just either side of three seconds. At scale 0.5, 5.9 real seconds are 2.95 game
// seconds, so the simple panel still shows; at scale 0 even 30 real seconds add no game time.
INSTANTIATE_TEST_SUITE_P(Sequences, SequenceTest,
                         ::testing::Values(Timing{"PauseBeforeThreeRealSeconds", true, 0, 2.9, true},
                                           Timing{"PauseEndsOnRealTimeWhileGameTimeStands", true, 0, 3.05, false},
                                           Timing{"PauseAtNormalSpeed", true, 1, 3.05, false},
                                           Timing{"SimpleBeforeThreeSeconds", false, 1, 2.9, true},
                                           Timing{"SimpleEndsAfterThreeSeconds", false, 1, 3.05, false},
                                           Timing{"SimpleWaitsWhileGameTimeStands", false, 0, 30, true},
                                           Timing{"SimpleRunsOnGameTime", false, 0.5f, 5.9, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PresenterTest, ASecondPresenterRemovesItsOwnObjectAndTheFirstKeepsItsObjects) {
  interstitialManager& first = makePresenter("first");
  interstitialManager& second = makePresenter("second");
  // The Ref reads as empty once its object is gone, so the test can ask about the second root
  // without touching a destroyed object.
  eng::Ref<eng::Object> secondRoot(&second.object());
  frames();

  EXPECT_FALSE(secondRoot);
  EXPECT_EQ(interstitialManager::instance.get(), &first);
  EXPECT_TRUE(first.object().keptOnLoad());
  first.showInterstitial_Pause(false);
  EXPECT_TRUE(shown(first));
}

TEST_F(PresenterTest, TheInterstitialComesFromTheTriggerOnTheAdsObject) {
  connect();
  startService();
  interstitialManager& presenter = makePresenter();
  // The ads object is inactive here, so the trigger is first enabled when the presenter shows it.
  presenter.adsObject->add<callingAdsFun>();
  ASSERT_TRUE(runUntil([&] { return network->isInterstitialReady(kInterstitialUnit); }));
  const std::size_t mark = network->calls().size();

  presenter.showInterstitial_Pause(false);
  // Comparing the whole list also proves that no ad is shown yet: enabling the trigger only loads,
  // and the show call comes when the panel closes.
  EXPECT_EQ(callsFrom(mark), std::vector<std::string>{"loadInterstitial(" + kInterstitialUnit + ")"});
  seconds(3.05);
  EXPECT_TRUE(hidden(presenter));
  EXPECT_EQ(count("showInterstitial(" + kInterstitialUnit + ", , )"), 1);
}

}  // namespace
}  // namespace game::testing
