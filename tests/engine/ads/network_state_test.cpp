/*
 * Checks what SimulatedNetwork reports about itself: its call log, its banners, the debugger flag
 * and the status list of ad units. Tests drive a bare network where state changes at once, and a
 * Session where loads and shows need its clock and event log. There the order is start(), request,
 * pump, then look, because a request's outcome arrives with a later pump. Banner state, the
 * debugger flag and the call log are read without pumping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/ads/session.hpp"

namespace eng::ads {
namespace {

using testing::Session;
using Lines = std::vector<std::string>;

TEST(AdCallLog, RecordsEveryCommandWithItsArgumentsButNoQueries) {
  SimulatedNetwork network;
  network.setUserId("player-42");
  network.initialize();
  network.loadInterstitial("unit-i");
  network.isInterstitialReady("unit-i");
  network.isInitialized();
  network.showRewarded("unit-r", "revive", "room=garage");
  network.createBanner("unit-b", BannerPosition::BottomCenter);
  network.setBannerBackgroundColor("unit-b", Color{0, 0.5f, 1, 1});
  network.showBanner("unit-b");
  network.hideBanner("unit-b");
  network.showMediationDebugger();
  network.pump(0);
  network.closeShowingAd();

  // The log holds requests, not outcomes: showRewarded is listed although unit-r was never loaded.
  // The two queries, pump and closeShowingAd leave no line. Colour parts are written without
  // padding, so 0.5f appears as 0.5 and 1 as 1.
  EXPECT_EQ(network.calls(), (Lines{
                                 "setUserId(player-42)",
                                 "initialize()",
                                 "loadInterstitial(unit-i)",
                                 "showRewarded(unit-r, revive, room=garage)",
                                 "createBanner(unit-b, BottomCenter)",
                                 "setBannerBackgroundColor(unit-b, 0 0.5 1 1)",
                                 "showBanner(unit-b)",
                                 "hideBanner(unit-b)",
                                 "showMediationDebugger()",
                             }));
}

TEST(AdCallLog, TheSdkKeyNeverLeavesTheSetter) {
  const std::string key = "sk_live_9f8e7d6c5b4a";
  SimulatedNetwork::Config config;
  // At one half each, a round can fail at the load, fail at the display or run to the close, so
  // the search below can meet the text of failures as well as of successes.
  config.fillRate = 0.5;
  config.displayFailureRate = 0.5;
  Session s(config);
  s.network.setSdkKey(key);
  s.start();
  // One second lets the load finish, and the zero pumps deliver the show and the close without
  // moving the clock. When a round put nothing on screen, closeShowingAd just returns false and
  // the next round goes on.
  for (int round = 0; round < 20; ++round) {
    s.network.loadRewarded("unit-r");
    s.pumpAfter(1);
    s.network.showRewarded("unit-r", "", "");
    s.pumpAfter(0);
    s.network.closeShowingAd();
    s.pumpAfter(0);
  }

  const Lines& calls = s.network.calls();
  // Without this check the loop below would also pass if the setter were not logged at all.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "setSdkKey(<redacted>)"), calls.end());
  for (const std::string& call : calls) {
    EXPECT_EQ(call.find(key), std::string::npos) << call;
  }
  for (const std::string& text : s.log.texts()) EXPECT_EQ(text.find(key), std::string::npos) << text;
  for (const std::string& line : s.log.lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST(AdBanner, TracksWhatTheGameAskedFor) {
  SimulatedNetwork network;
  EXPECT_EQ(network.banner("unit-b"), std::nullopt);

  network.createBanner("unit-b", BannerPosition::BottomCenter);
  // One expected value is edited step by step, so each comparison also checks that the fields a
  // call should not touch kept their values.
  BannerState expected{"unit-b", BannerPosition::BottomCenter, Color{0, 0, 0, 0}, false};
  EXPECT_EQ(network.banner("unit-b"), expected) << "created hidden on a clear background";

  const Color paper{0.9f, 0.9f, 0.8f, 1};
  network.setBannerBackgroundColor("unit-b", paper);
  network.showBanner("unit-b");
  expected.background = paper;
  expected.visible = true;
  EXPECT_EQ(network.banner("unit-b"), expected);

  // A second create with the same id keeps the paper background and the visible flag.
  network.createBanner("unit-b", BannerPosition::TopCenter);
  expected.position = BannerPosition::TopCenter;
  EXPECT_EQ(network.banner("unit-b"), expected) << "creating again only moves it";

  network.hideBanner("unit-b");
  expected.visible = false;
  // Comparing the whole list shows that creating twice left one entry, not two.
  EXPECT_EQ(network.banners(), std::vector<BannerState>{expected});
}

TEST(AdBanner, CallsForABannerNeverCreatedChangeNothing) {
  Session s;
  s.start();
  s.network.showBanner("ghost");
  s.network.setBannerBackgroundColor("ghost", Color{1, 0, 0, 1});
  s.network.hideBanner("ghost");
  // start() already took the initialized line, so anything logged by now would come from the three
  // banner calls.
  s.pumpAfter(1);
  EXPECT_EQ(s.network.banner("ghost"), std::nullopt);
  EXPECT_TRUE(s.network.banners().empty());
  EXPECT_EQ(s.log.take(), Lines{}) << "banners raise no fullscreen events";
}

TEST(AdDebugger, OpensAndCloses) {
  SimulatedNetwork network;
  EXPECT_FALSE(network.isDebuggerOpen());
  // Opening needs neither initialize() nor a pump.
  network.showMediationDebugger();
  EXPECT_TRUE(network.isDebuggerOpen());
  network.closeDebugger();
  EXPECT_FALSE(network.isDebuggerOpen());
}

TEST(AdDebugger, ListsEachUnitWithItsState) {
  SimulatedNetwork::Config config;
  // All three loads are asked for at 0 s and are due at 1 s, which the first pumpAfter(1) reaches
  // exactly.
  config.loadLatency = 1;
  Session s(config);
  s.start();
  s.network.loadInterstitial("used");
  s.network.loadRewarded("showing");
  s.network.loadInterstitial("ready");
  s.pumpAfter(1);
  s.network.showInterstitial("used", "", "");
  s.pumpAfter(0);
  s.network.closeShowingAd();
  // No pump separates this from the close above: closing frees the screen at once, even though the
  // hidden event is still waiting.
  s.network.showRewarded("showing", "", "");
  // Asked for at 1 s and due at 2 s. The last pump stays at 1 s, so this unit is still loading
  // when the list is read.
  s.network.loadInterstitial("loading");
  s.network.createBanner("banner-up", BannerPosition::TopLeft);
  s.network.showBanner("banner-up");
  s.network.createBanner("banner-down", BannerPosition::BottomLeft);
  s.pumpAfter(0);

  // Units come in the order they were first named. A closed ad falls back to Idle, and a banner
  // counts as Showing while visible and as Ready while hidden.
  const std::vector<AdUnitStatus> expected{
      {"used", AdFormat::Interstitial, AdUnitState::Idle},   {"showing", AdFormat::Rewarded, AdUnitState::Showing},
      {"ready", AdFormat::Interstitial, AdUnitState::Ready}, {"loading", AdFormat::Interstitial, AdUnitState::Loading},
      {"banner-up", AdFormat::Banner, AdUnitState::Showing}, {"banner-down", AdFormat::Banner, AdUnitState::Ready},
  };
  EXPECT_EQ(s.network.adUnits(), expected);
}

TEST(AdDebugger, AUnitWhoseLastLoadFailedIsListedAsFailed) {
  SimulatedNetwork::Config config;
  config.fillRate = 0;
  Session s(config);
  s.start();
  s.network.loadRewarded("unit-r");
  s.pumpAfter(1);
  EXPECT_EQ(s.network.adUnits(), (std::vector<AdUnitStatus>{{"unit-r", AdFormat::Rewarded, AdUnitState::Failed}}));
  // The new request replaces Failed with Loading straight away, before any pump.
  s.network.loadRewarded("unit-r");
  EXPECT_EQ(s.network.adUnits(), (std::vector<AdUnitStatus>{{"unit-r", AdFormat::Rewarded, AdUnitState::Loading}}));
}

}  // namespace
}  // namespace eng::ads
