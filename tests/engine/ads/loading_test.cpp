/*
 * Drives the simulated ad network through initialisation, loads and shows, and checks the event
 * lines that come out. A test usually sets a config, builds a Session from it, calls the network
 * and then pumps the clock forward, since events come out only in a pump. The log's take() returns
 * just the lines since the last take, so successive checks do not overlap. Expectations after
 * start() hold no "initialized" line, so that event must already be out of the way by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ads/session.hpp"

namespace eng::ads {
namespace {

using testing::Session;
using Lines = std::vector<std::string>;

bool contains(const Lines& lines, const std::string& fragment) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// The game must be able to call into the SDK from inside a handler, so no
// call may call back before it returns; everything comes out of pump().
TEST(AdLoading, EveryEventWaitsForThePump) {
  SimulatedNetwork::Config config;
  // With no latency a result is due at once, so only the wait for a pump can hold it back.
  config.loadLatency = 0;
  config.rewardLabel = "coins";
  config.rewardAmount = 5;
  Session s(config);

  struct Step {
    const char* call;
    std::function<void(SimulatedNetwork&)> make;
    Lines delivered;
  };
  // The steps share one session and depend on their order: a show needs the load before it, and a
  // click or close needs the ad then showing.
  const Step steps[] = {
      {"initialize", [](SimulatedNetwork& n) { n.initialize(); }, {"initialized"}},
      {"loadInterstitial", [](SimulatedNetwork& n) { n.loadInterstitial("unit-i"); }, {"interstitial.loaded unit-i"}},
      {"showInterstitial",
       [](SimulatedNetwork& n) { n.showInterstitial("unit-i", "level_end", ""); },
       {"interstitial.displayed unit-i"}},
      {"click", [](SimulatedNetwork& n) { n.clickShowingAd(); }, {"interstitial.clicked unit-i"}},
      {"close", [](SimulatedNetwork& n) { n.closeShowingAd(); }, {"interstitial.hidden unit-i"}},
      {"loadRewarded", [](SimulatedNetwork& n) { n.loadRewarded("unit-r"); }, {"rewarded.loaded unit-r"}},
      {"showRewarded",
       [](SimulatedNetwork& n) { n.showRewarded("unit-r", "revive", ""); },
       {"rewarded.displayed unit-r"}},
      {"close rewarded",
       [](SimulatedNetwork& n) { n.closeShowingAd(); },
       {"rewarded.revenuePaid unit-r", "rewarded.rewardReceived unit-r coins x5", "rewarded.hidden unit-r"}},
  };
  for (const Step& step : steps) {
    step.make(s.network);
    // This take must be empty, which proves the call itself was silent; the pump by zero seconds
    // then delivers without time having to pass.
    EXPECT_EQ(s.log.take(), Lines{}) << step.call << " called back from inside the call";
    s.pumpAfter(0);
    EXPECT_EQ(s.log.take(), step.delivered) << step.call;
  }
}

TEST(AdLoading, ALoadFinishesAfterItsLatency) {
  for (double latency : {0.25, 0.5, 2.0}) {
    SimulatedNetwork::Config config;
    config.loadLatency = latency;
    Session s(config);
    // The clock begins at 10 rather than 0, so a load timed from zero would finish too early. With
    // latency 0.25 the checks fall at 10.24, still pending, and 10.25, loaded.
    s.pumpAt(10);
    s.start();
    s.network.loadInterstitial("unit-i");
    s.pumpAt(10 + latency - 0.01);
    EXPECT_EQ(s.log.take(), Lines{}) << "latency " << latency;
    EXPECT_FALSE(s.network.isInterstitialReady("unit-i"));
    s.pumpAt(10 + latency);
    EXPECT_EQ(s.log.take(), Lines{"interstitial.loaded unit-i"}) << "latency " << latency;
    EXPECT_TRUE(s.network.isInterstitialReady("unit-i"));
  }
}

TEST(AdLoading, FillRateDecidesEveryLoadAtTheExtremes) {
  struct Case {
    double fillRate;
    const char* expectedEvent;
    bool ready;
  };
  for (const Case& c : {Case{0.0, "interstitial.loadFailed", false}, Case{1.0, "interstitial.loaded", true}}) {
    SimulatedNetwork::Config config;
    config.fillRate = c.fillRate;
    Session s(config);
    s.start();
    const int units = 50;
    // Each load needs a unit of its own, because a second request for a unit still loading is
    // ignored and would give no line.
    for (int i = 0; i < units; ++i) s.network.loadInterstitial("unit-" + std::to_string(i));
    s.pumpAfter(config.loadLatency);

    const Lines lines = s.log.take();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(units)) << "fill rate " << c.fillRate;
    for (int i = 0; i < units; ++i) {
      const std::string unit = "unit-" + std::to_string(i);
      // rfind with position 0 tests for a prefix, which leaves room for the error code that ends a
      // failure line. It also requires the lines in the order the loads were made.
      EXPECT_EQ(lines[i].rfind(std::string(c.expectedEvent) + " " + unit, 0), 0u) << lines[i];
      EXPECT_EQ(s.network.isInterstitialReady(unit), c.ready) << unit;
    }
  }
}

TEST(AdLoading, NoFillIsReportedWithItsCode) {
  SimulatedNetwork::Config config;
  config.fillRate = 0;
  Session s(config);
  s.start();
  s.network.loadRewarded("unit-r");
  s.pumpAfter(config.loadLatency);
  EXPECT_EQ(s.log.take(), Lines{"rewarded.loadFailed unit-r 204"});
  // The message is checked through texts(), as the line carries only the code.
  EXPECT_EQ(s.log.texts(), Lines{"No Fill"});
}

TEST(AdLoading, PartialFillRateIsHonoured) {
  SimulatedNetwork::Config config;
  config.fillRate = 0.25;
  Session s(config);
  s.start();
  const int loads = 2000;
  for (int i = 0; i < loads; ++i) s.network.loadInterstitial("unit-" + std::to_string(i));
  s.pumpAfter(config.loadLatency);
  const Lines lines = s.log.take();
  const auto filled = std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("interstitial.loaded ", 0) == 0; });
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(loads));
  // Over 2000 draws the share has a standard deviation of about 0.01, so the margin of 0.03
  // accepts roughly 440 to 560 fills.
  EXPECT_NEAR(static_cast<double>(filled) / loads, 0.25, 0.03);
}

TEST(AdLoading, LoadingWhileALoadIsPendingIsIgnored) {
  Session s;
  s.start();
  for (int i = 0; i < 3; ++i) {
    s.network.loadInterstitial("unit-i");
    s.pumpAfter(0.1);
  }
  // The extra second gives the second and third requests time to report, had they started loads of
  // their own; a single line shows they did not.
  s.pumpAfter(1);
  EXPECT_EQ(s.log.take(), Lines{"interstitial.loaded unit-i"});
}

TEST(AdLoading, LoadingWhenLoadedReportsLoadedAgainLater) {
  SimulatedNetwork::Config config;
  config.loadLatency = 0.5;
  Session s(config);
  s.start();
  s.network.loadInterstitial("unit-i");
  s.pumpAfter(0.5);
  s.log.take();

  // The unit is already loaded here. It must stay ready during the repeated load, and the second
  // report must take the full 0.5 seconds, so it is absent after 0.25 and present after 0.5.
  s.network.loadInterstitial("unit-i");
  s.pumpAfter(0.25);
  EXPECT_EQ(s.log.take(), Lines{});
  EXPECT_TRUE(s.network.isInterstitialReady("unit-i"));
  s.pumpAfter(0.25);
  EXPECT_EQ(s.log.take(), Lines{"interstitial.loaded unit-i"});
  EXPECT_TRUE(s.network.isInterstitialReady("unit-i"));
}

// The same id may name an interstitial and a rewarded unit; they load apart.
TEST(AdLoading, FormatsKeepSeparateUnitsUnderOneId) {
  Session s;
  s.start();
  s.network.loadInterstitial("shared");
  s.network.loadRewarded("shared");
  s.pumpAfter(1);
  EXPECT_EQ(s.log.take(), (Lines{"interstitial.loaded shared", "rewarded.loaded shared"}));
}

TEST(AdLoading, LoadsBeforeInitialisationWaitForIt) {
  SimulatedNetwork::Config config;
  config.loadLatency = 0.5;
  config.initializeLatency = 1.0;
  Session s(config);
  // Requested before initialize(), this load must stay silent through five seconds of pumping, ten
  // times its latency.
  s.network.loadInterstitial("unit-i");
  s.pumpAt(0);
  s.pumpAt(5);
  EXPECT_EQ(s.log.take(), Lines{});
  EXPECT_FALSE(s.network.isInitialized());

  // Called at 5, with a latency of 1.0, this completes at 6. The waiting load counts its 0.5
  // seconds from there and arrives at 6.5, not at the moment of initialisation.
  s.network.initialize();
  EXPECT_FALSE(s.network.isInitialized());
  s.pumpAt(5.9);
  EXPECT_EQ(s.log.take(), Lines{});
  s.pumpAt(6);
  EXPECT_EQ(s.log.take(), Lines{"initialized"});
  EXPECT_TRUE(s.network.isInitialized());
  EXPECT_FALSE(s.network.isInterstitialReady("unit-i"));
  s.pumpAt(6.5);
  EXPECT_EQ(s.log.take(), Lines{"interstitial.loaded unit-i"});
}

TEST(AdLoading, InitialisingTwiceReportsOnce) {
  Session s;
  s.network.initialize();
  s.network.initialize();
  s.pumpAfter(1);
  // The second pump would bring out a repeated event that the first one had left queued.
  s.pumpAfter(1);
  EXPECT_EQ(s.log.take(), Lines{"initialized"});
}

// A service that retries from loadFailed must not lock up the frame when
// the network answers instantly.
TEST(AdLoading, RetryingFromLoadFailedAdvancesOneAttemptPerPump) {
  SimulatedNetwork::Config config;
  config.fillRate = 0;
  config.loadLatency = 0;
  Session s(config);
  s.start();
  int failures = 0;
  InterstitialHandlers retry;
  retry.loadFailed = [&](const std::string& unit, const ErrorInfo&) {
    // The limit of 100 makes a network that answers within the same pump fail the count below
    // instead of looping forever.
    if (++failures < 100) s.network.loadInterstitial(unit);
  };
  s.network.addInterstitialHandlers(retry);
  s.network.loadInterstitial("unit-i");
  for (int frame = 1; frame <= 3; ++frame) {
    s.pumpAfter(1.0 / 60);
    EXPECT_EQ(failures, frame);
  }
}

// Plays 40 rounds of both formats and returns every line logged since start(). Fill and display
// failure are both set to one half, so what happens in a round depends on the draws, and the seed
// is the only setting that differs between calls.
Lines playScriptedSession(std::uint64_t seed) {
  SimulatedNetwork::Config config;
  config.seed = seed;
  config.fillRate = 0.5;
  config.displayFailureRate = 0.5;
  config.loadLatency = 0.1;
  Session s(config);
  s.start();
  for (int round = 0; round < 40; ++round) {
    s.network.loadInterstitial("unit-i");
    s.network.loadRewarded("unit-r");
    // This wait equals the load latency, so both loads have been decided before readiness is
    // asked.
    s.pumpAfter(0.1);
    if (s.network.isInterstitialReady("unit-i")) s.network.showInterstitial("unit-i", "", "");
    s.pumpAfter(0.1);
    // Called whether or not an ad is up, since the show may have failed or never been made; it
    // also clears the screen for the rewarded ad.
    s.network.closeShowingAd();
    if (s.network.isRewardedReady("unit-r")) s.network.showRewarded("unit-r", "", "");
    s.pumpAfter(0.1);
    s.network.closeShowingAd();
    s.pumpAfter(0.1);
  }
  return s.log.take();
}

TEST(AdLoading, ASeedReplaysTheSameSession) {
  const Lines first = playScriptedSession(7);
  // Only a session that met every outcome proves the draws repeat.
  for (const char* outcome : {"loaded", "loadFailed", "displayed", "displayFailed", "hidden"}) {
    // The dot and the space make the match cover a whole event name, of either format.
    ASSERT_TRUE(contains(first, std::string(".") + outcome + " ")) << outcome;
  }
  EXPECT_EQ(playScriptedSession(7), first);
  // A different seed must change the session, or the equality above would also pass for a network
  // that ignored its seed.
  EXPECT_NE(playScriptedSession(8), first);
}

}  // namespace
}  // namespace eng::ads
