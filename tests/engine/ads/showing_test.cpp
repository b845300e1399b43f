/*
 * Follows fullscreen ads from load to show, display and close, and checks the events and state at
 * each step. The usual path is start(), loadBoth(), a show, a pump that delivers the displayed or
 * displayFailed event, then a close and another pump for the closing events. State such as
 * readiness changes inside the call, while events wait for the pump, so tests look both before and
 * after pumping. log.take() empties the log, which lets each check see just the lines since the
 * last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ads/session.hpp"

namespace eng::ads {
namespace {

using testing::Session;
using Lines = std::vector<std::string>;

// Call start() first, since loads need an initialised network. It does not promise that the units
// are ready: with fillRate 0 both loads fail, and a test below relies on that. The load lines are
// taken from the log so they do not mix with what the caller checks.
void loadBoth(Session& s) {
  s.network.loadInterstitial("unit-i");
  s.network.loadRewarded("unit-r");
  s.pumpAfter(1);
  s.log.take();
}

TEST(AdShowing, ShowWhenNotReadyIsDroppedAndChangesNothing) {
  // Each setUp must leave unit-i unable to show and the event log empty, because the loop compares
  // the log with nothing afterwards.
  struct Case {
    const char* situation;
    double fillRate;
    std::function<void(Session&)> setUp;
  };
  const Case cases[] = {
      {"never loaded", 1, [](Session& s) { s.start(); }},
      {"load pending", 1,
       [](Session& s) {
         s.start();
         // Left without a pump, so the load is still under way when the show is tried.
         s.network.loadInterstitial("unit-i");
       }},
      {"load failed", 0,
       [](Session& s) {
         s.start();
         // With this case's fillRate of 0, both loads fail here.
         loadBoth(s);
       }},
      {"not initialised", 1, [](Session& s) { s.network.loadInterstitial("unit-i"); }},
      {"another ad on screen", 1,
       [](Session& s) {
         s.start();
         // unit-i is loaded in this case. It is refused because unit-r holds the screen, not for
         // lack of an ad.
         loadBoth(s);
         s.network.showRewarded("unit-r", "", "");
         s.pumpAfter(0);
         s.log.take();
       }},
  };
  for (const Case& c : cases) {
    SimulatedNetwork::Config config;
    config.fillRate = c.fillRate;
    Session s(config);
    c.setUp(s);
    // The units are compared right after the show call, so a difference can come from that call
    // alone. The showing ad is compared after the pump, which would also catch a display that
    // arrives late.
    const auto unitsBefore = s.network.adUnits();
    const auto showingBefore = s.network.showingAd();

    EXPECT_FALSE(s.network.isInterstitialReady("unit-i")) << c.situation;
    s.network.showInterstitial("unit-i", "level_end", "");
    EXPECT_EQ(s.network.adUnits(), unitsBefore) << c.situation;
    s.pumpAfter(0);
    EXPECT_EQ(s.log.take(), Lines{}) << c.situation;
    EXPECT_EQ(s.network.showingAd(), showingBefore) << c.situation;
  }
}

TEST(AdShowing, ShowingAnUnloadedUnitStartsNoLoad) {
  Session s;
  s.start();
  s.network.showInterstitial("unit-i", "", "");
  s.network.showRewarded("unit-r", "", "");
  // Ten seconds is far longer than the one second in which loads finish elsewhere in these tests,
  // so a load started by the shows would have left a line.
  s.pumpAfter(10);
  EXPECT_EQ(s.log.take(), Lines{});
  EXPECT_FALSE(s.network.isInterstitialReady("unit-i"));
  // A refused show does not even add the unit to the list.
  EXPECT_EQ(s.network.adUnits(), std::vector<AdUnitStatus>{});
}

TEST(AdShowing, AShownAdStaysUntilThePlayerClosesIt) {
  Session s;
  s.start();
  loadBoth(s);
  s.network.showInterstitial("unit-i", "level_end", "room=kitchen");
  // The show call claims the screen at once, so readiness drops for both formats. The ad counts as
  // on screen, and can be closed, after the pump that delivers displayed.
  EXPECT_FALSE(s.network.isInterstitialReady("unit-i"));
  EXPECT_FALSE(s.network.isRewardedReady("unit-r")) << "only one fullscreen ad at a time";
  EXPECT_FALSE(s.network.closeShowingAd()) << "nothing is on screen before displayed";
  EXPECT_FALSE(s.network.adOnScreen());
  s.pumpAfter(0);
  EXPECT_TRUE(s.network.adOnScreen());
  EXPECT_EQ(s.log.take(), Lines{"interstitial.displayed unit-i"});

  const ShowingAd expected{AdFormat::Interstitial, "unit-i", "level_end", "room=kitchen"};
  // With the default configuration no timer closes the ad, however long the clock runs.
  s.pumpAfter(60);
  EXPECT_EQ(s.log.take(), Lines{});
  EXPECT_EQ(s.network.showingAd(), expected);

  EXPECT_TRUE(s.network.closeShowingAd());
  // Closing clears the state before any pump; the hidden event follows with the next one.
  EXPECT_EQ(s.network.showingAd(), std::nullopt);
  EXPECT_FALSE(s.network.adOnScreen());
  EXPECT_FALSE(s.network.closeShowingAd());
  s.pumpAfter(0);
  EXPECT_EQ(s.log.take(), Lines{"interstitial.hidden unit-i"});
  EXPECT_FALSE(s.network.isInterstitialReady("unit-i")) << "a shown ad is used up";
  // unit-r was loaded before the interstitial was shown and is still usable without a new load.
  EXPECT_TRUE(s.network.isRewardedReady("unit-r"));
}

TEST(AdShowing, ClosingPaysARewardOnlyForRewardedAds) {
  struct Case {
    const char* format;
    std::function<void(SimulatedNetwork&)> show;
    Lines onClose;
  };
  // The order of the lines matters: revenue, then reward, then hidden, so a listener has the
  // reward before it learns that the ad is gone. The text "gems x3" is made from the rewardLabel
  // and rewardAmount set in the loop.
  const Case cases[] = {
      {"interstitial",
       [](SimulatedNetwork& n) { n.showInterstitial("unit-i", "", ""); },
       {"interstitial.hidden unit-i"}},
      {"rewarded",
       [](SimulatedNetwork& n) { n.showRewarded("unit-r", "revive", ""); },
       {"rewarded.revenuePaid unit-r", "rewarded.rewardReceived unit-r gems x3", "rewarded.hidden unit-r"}},
  };
  for (const Case& c : cases) {
    SimulatedNetwork::Config config;
    config.rewardLabel = "gems";
    config.rewardAmount = 3;
    Session s(config);
    s.start();
    loadBoth(s);
    c.show(s.network);
    s.pumpAfter(0);
    // Drops the displayed line, leaving just what the close produces.
    s.log.take();
    s.network.closeShowingAd();
    s.pumpAfter(0);
    EXPECT_EQ(s.log.take(), c.onClose) << c.format;
  }
}

TEST(AdShowing, AFailedDisplayUsesUpTheAd) {
  SimulatedNetwork::Config config;
  // A rate of 1 makes every display fail, although the load before it succeeds.
  config.displayFailureRate = 1;
  Session s(config);
  s.start();
  loadBoth(s);
  s.network.showRewarded("unit-r", "revive", "");
  s.pumpAfter(0);
  EXPECT_EQ(s.log.take(), Lines{"rewarded.displayFailed unit-r -1"});
  EXPECT_EQ(s.network.showingAd(), std::nullopt);
  EXPECT_FALSE(s.network.closeShowingAd());
  EXPECT_FALSE(s.network.isRewardedReady("unit-r"));
  // The show had made unit-i unavailable too. It is ready again with its original load, while the
  // failed unit-r would need a new one.
  EXPECT_TRUE(s.network.isInterstitialReady("unit-i")) << "the failure frees the screen";
  s.pumpAfter(10);
  EXPECT_EQ(s.log.take(), Lines{}) << "no reward and no hidden after a failed display";
}

TEST(AdShowing, AutoCloseEndsTheAdByItself) {
  SimulatedNetwork::Config config;
  // The ad is displayed at 1 s, so it is due to close at 4 s. The pump at 3.9 s stays silent and
  // the one at 4 s closes it.
  config.autoCloseAfter = 3;
  Session s(config);
  s.start();
  loadBoth(s);
  s.network.showRewarded("unit-r", "", "");
  s.pumpAfter(0);
  s.log.take();
  s.pumpAfter(2.9);
  EXPECT_EQ(s.log.take(), Lines{});
  s.pumpAfter(0.1);
  // An ad that closes by itself pays the same events in the same order as one the player closes.
  // "reward x1" comes from the default label and amount.
  EXPECT_EQ(s.log.take(), (Lines{"rewarded.revenuePaid unit-r", "rewarded.rewardReceived unit-r reward x1",
                                 "rewarded.hidden unit-r"}));
  EXPECT_EQ(s.network.showingAd(), std::nullopt);
}

// The timer of an ad the player closed early belongs to that ad only.
TEST(AdShowing, AnEarlierAdsAutoCloseLeavesTheNextAdAlone) {
  SimulatedNetwork::Config config;
  // The interstitial is displayed at 1 s, with its timer due at 4 s, and is closed at once. The
  // rewarded ad is displayed at 2 s and is due at 5 s. The pump at 4.5 s lies between the two, so
  // a stale timer would wrongly close the second ad there, and the pump at 5 s must close it.
  config.autoCloseAfter = 3;
  config.loadLatency = 0;
  Session s(config);
  s.start();
  loadBoth(s);
  s.network.showInterstitial("unit-i", "", "");
  s.pumpAfter(0);
  s.network.closeShowingAd();
  s.pumpAfter(1);
  s.network.showRewarded("unit-r", "", "");
  s.pumpAfter(0);
  s.log.take();

  s.pumpAfter(2.5);  // past the first ad's timer
  EXPECT_EQ(s.log.take(), Lines{});
  // Stops the test before the next line would read an empty optional.
  ASSERT_NE(s.network.showingAd(), std::nullopt);
  EXPECT_EQ(s.network.showingAd()->adUnitId, "unit-r");
  s.pumpAfter(0.5);
  EXPECT_EQ(s.log.take().back(), "rewarded.hidden unit-r");
}

TEST(AdShowing, EveryRegisteredSetReceivesEveryEvent) {
  Session s;
  // Session attached its own set first, so for each event the plain line must come before the
  // "second" one: sets are called in the order they were registered.
  s.log.attachInterstitial(s.network, "second");
  int loadedCalls = 0;
  // Just loaded is filled in. The displayed event later passes this set too, so a missing handler
  // must be skipped.
  InterstitialHandlers counting;
  counting.loaded = [&](const std::string&, const AdInfo&) { ++loadedCalls; };
  s.network.addInterstitialHandlers(counting);
  s.network.addInterstitialHandlers(counting);

  s.start();
  s.network.loadInterstitial("unit-i");
  s.pumpAfter(1);
  s.network.showInterstitial("unit-i", "", "");
  s.pumpAfter(0);
  EXPECT_EQ(s.log.take(), (Lines{"interstitial.loaded unit-i", "second.loaded unit-i", "interstitial.displayed unit-i",
                                 "second.displayed unit-i"}));
  EXPECT_EQ(loadedCalls, 2) << "a set registered twice handles twice";
}

TEST(AdShowing, ASetRegisteredDuringAnEventStartsWithTheNextEvent) {
  Session s;
  s.start();
  bool registered = false;
  InterstitialHandlers registering;
  registering.loaded = [&](const std::string&, const AdInfo&) {
    // Keeps a further loaded event from attaching the late set again.
    if (registered) return;
    registered = true;
    // This registers a set while the network is still delivering loaded. The new set must stay out
    // of that delivery, so the expected lines have late.displayed but no late.loaded.
    s.log.attachInterstitial(s.network, "late");
  };
  s.network.addInterstitialHandlers(registering);
  s.network.loadInterstitial("unit-i");
  s.pumpAfter(1);
  s.network.showInterstitial("unit-i", "", "");
  s.pumpAfter(0);
  EXPECT_EQ(s.log.take(),
            (Lines{"interstitial.loaded unit-i", "interstitial.displayed unit-i", "late.displayed unit-i"}));
}

TEST(AdShowing, AdInfoDescribesTheAd) {
  SimulatedNetwork::Config config;
  config.networkName = "TestNet";
  config.revenue = 0.25;
  SimulatedNetwork network(config);
  std::vector<AdInfo> seen;
  RewardedHandlers handlers;
  handlers.loaded = [&](const std::string&, const AdInfo& info) { seen.push_back(info); };
  // Both handlers append to the same list, which therefore gets one entry from the load and one
  // from the close.
  handlers.revenuePaid = handlers.loaded;
  network.addRewardedHandlers(handlers);
  network.initialize();
  network.loadRewarded("unit-r");
  network.pump(0);
  // pump takes the time itself, not a step. The load asked for at 0 s is finished here, and the
  // later pumps repeat 1 to deliver events without moving the clock.
  network.pump(1);
  network.showRewarded("unit-r", "", "");
  network.pump(1);
  network.closeShowingAd();
  network.pump(1);
  // If an event were missing, the loop below would pass on fewer entries without saying so.
  ASSERT_EQ(seen.size(), 2u);
  for (const AdInfo& info : seen) {
    EXPECT_EQ(info.adUnitId, "unit-r");
    EXPECT_EQ(info.networkName, "TestNet");
    EXPECT_DOUBLE_EQ(info.revenue, 0.25);
  }
}

}  // namespace
}  // namespace eng::ads
