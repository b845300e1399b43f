/*
 * Checks when the two trigger components call on the ad service as their objects are enabled,
 * disabled, destroyed or left behind by a scene change. Enabling callingAdsFun loads an
 * interstitial, and disabling either trigger requests one to be shown. The tests read the
 * simulated network's list of calls, so most of them connect, start the service and run frames
 * until an ad is ready before they act.
 */
#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "game/ads/ad_triggers.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace game::testing {
namespace {

class TriggersTest : public AdsFixture {
 protected:
  bool interstitialReady() const { return network->isInterstitialReady(kInterstitialUnit) && !adOnScreen(); }
  void closeAnyAd() {
    // Frames run only if there was an ad to close, so that the close can be handled before the
    // test goes on.
    if (network->closeShowingAd()) frames();
  }
};

// Every handler set the SDK holds hears every event, so adding a set per
// enabling would turn one close into several reloads and one failure into a
// backoff several steps longer.
class HandlersOnceTest : public TriggersTest, public ::testing::WithParamInterface<int> {};

TEST_P(HandlersOnceTest, EnablingAnAdsObjectAgainAddsNoSecondHandlerSet) {
  const int enablings = GetParam();
  connect();
  AdCalls& service = startService();
  eng::Object& adsObject = world.create("AdsObject");
  adsObject.add<callingAdsFun>();
  // Starts at 1 because adding the component to an active object was the first enabling: a
  // parameter of 1 skips the loop, and 5 gives four more rounds of off and on.
  for (int i = 1; i < enablings; ++i) {
    adsObject.setActive(false);
    frames();
    // Switching the object off may have brought up an ad, which would otherwise stay on screen
    // into the next round.
    closeAnyAd();
    adsObject.setActive(true);
    frames();
  }
  EXPECT_EQ(count("addInterstitialHandlers("), 1);

  ASSERT_TRUE(runUntil([&] { return interstitialReady(); }));
  service.ShowInterstitial();
  ASSERT_TRUE(runUntil([&] { return adOnScreen(); }));
  // Marked with the ad already on screen, so that only calls caused by closing it are compared; a
  // second handler set would add a second load.
  const std::size_t mark = network->calls().size();
  network->closeShowingAd();
  frames();
  EXPECT_EQ(callsFrom(mark), std::vector<std::string>{"loadInterstitial(" + kInterstitialUnit + ")"});
}

INSTANTIATE_TEST_SUITE_P(Enablings, HandlersOnceTest, ::testing::Values(1, 2, 5));

TEST_F(TriggersTest, EnablingACallingAdsFunObjectLoadsAnInterstitial) {
  connect();
  startService();
  eng::Object& adsObject = world.create("AdsObject");
  // Switched off before the component is added, so the setActive(true) below is its first
  // enabling.
  adsObject.setActive(false);
  adsObject.add<callingAdsFun>();
  // The service may have made loads of its own by now, so the test counts the difference.
  const int before = count("loadInterstitial(");
  adsObject.setActive(true);
  EXPECT_EQ(count("loadInterstitial("), before + 1);
}

struct Leaving {
  const char* what;
  bool callingAdsFun;  // else interstitialCall
  bool bySceneLoad;    // else by switching the object off
};

void PrintTo(const Leaving& c, std::ostream* os) { *os << c.what; }

class LeavingTest : public TriggersTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, RequestsAnInterstitial) {
  const Leaving& c = GetParam();
  connect();
  world.scenes().set({"level", "selection"});
  world.setSceneSource([&c](eng::World&, const std::string& name) -> eng::World::SceneBuild {
    // name is copied because the returned builder can run after the reference passed in has ended;
    // c refers to the test parameter, which lasts as long as the test.
    return [&c, name](eng::World& w) {
      if (name != "level") return;
      eng::Object& trigger = w.create("Trigger");
      if (c.callingAdsFun) {
        trigger.add<callingAdsFun>();
      } else {
        trigger.add<interstitialCall>();
      }
    };
  });
  startService();
  // An ad has to be ready before the level is left, or the request would have nothing to put on
  // screen.
  ASSERT_TRUE(runUntil([&] { return interstitialReady(); }));
  ASSERT_TRUE(world.loadSceneNow("level"));
  frames();
  // Entering the level must not show an ad, so the single show call counted below comes from
  // leaving it.
  EXPECT_EQ(count("showInterstitial("), 0);

  if (c.bySceneLoad) {
    world.loadScene("selection");
  } else {
    world.findAny("Trigger")->setActive(false);
  }
  frames();
  ASSERT_EQ(world.log().errorCount(), 0);
  EXPECT_EQ(count("showInterstitial(" + kInterstitialUnit + ", , )"), 1);
  ASSERT_TRUE(runUntil([&] { return adOnScreen(); }));
}

INSTANTIATE_TEST_SUITE_P(Triggers, LeavingTest,
                         ::testing::Values(Leaving{"CallingAdsFunSwitchedOff", true, false},
                                           Leaving{"CallingAdsFunSceneLeft", true, true},
                                           Leaving{"InterstitialCallSwitchedOff", false, false},
                                           Leaving{"InterstitialCallSceneLeft", false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TriggersTest, WithoutAnAdServiceTriggersTouchNothing) {
  // The network is connected but startService is not called, so a call in the list could only come
  // from the triggers.
  connect();
  eng::Object& trigger = world.create("Trigger");
  trigger.add<callingAdsFun>();
  trigger.add<interstitialCall>();
  frames();
  // Takes both triggers through disabling, enabling and destruction, the moments at which they
  // would otherwise turn to the service.
  trigger.setActive(false);
  trigger.setActive(true);
  trigger.destroy();
  frames();
  EXPECT_EQ(network->calls(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing
