/*
 * Checks how long the ad service waits before it reloads after a failed load. With the simulated
 * network, which never fills here, failure times come from extra handlers and retry times from the
 * fixture's timed calls. The last test drives a manual SDK instead, because it needs one ad kind
 * to succeed while the other fails.
 */
#include <gtest/gtest.h>

#include "tests/game/ads/ads_fixture.hpp"
#include "tests/game/ads/manual_sdk.hpp"

namespace game::testing {
namespace {

using BackoffTest = AdsFixture;

// The seconds from each load failure to the retry it caused, in the order
// the failures arrived, read off the network's timed calls.
struct RetryClock {
  struct Failure {
    double time;
    std::string loadPrefix;
  };
  std::vector<Failure> failures;

  // Call before startService() so that the first failures are caught. The handlers keep references
  // to this clock and the world, so both must live for as long as frames run.
  void watch(eng::ads::SimulatedNetwork& network, const eng::World& world) {
    eng::ads::InterstitialHandlers interstitial;
    interstitial.loadFailed = [this, &world](const std::string&, const eng::ads::ErrorInfo&) {
      failures.push_back({world.time().time, "loadInterstitial("});
    };
    network.addInterstitialHandlers(interstitial);
    eng::ads::RewardedHandlers rewarded;
    rewarded.loadFailed = [this, &world](const std::string&, const eng::ads::ErrorInfo&) {
      failures.push_back({world.time().time, "loadRewarded("});
    };
    network.addRewardedHandlers(rewarded);
  }

  // Pairs each failure with the first load of the same kind at or after it. A failure still
  // waiting for its retry adds nothing, so the result can be shorter than the failure list.
  std::vector<double> delays(const std::vector<TimedCall>& calls) const {
    std::vector<double> out;
    for (const Failure& f : failures) {
      for (const TimedCall& call : calls) {
        if (call.time >= f.time && call.text.starts_with(f.loadPrefix)) {
          out.push_back(call.time - f.time);
          break;
        }
      }
    }
    return out;
  }
};

void expectDelays(const std::vector<double>& actual, const std::vector<double>& expected) {
  // A fatal assertion leaves this function, which keeps the loop from indexing past a short
  // result.
  ASSERT_GE(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1.5 / 60) << "retry after failure " << i + 1;
}

TEST_F(BackoffTest, ConsecutiveFailuresDoubleTheRetryDelayUpToAMinute) {
  connect(noFill());
  RetryClock clock;
  clock.watch(*network, world);
  startService();

  // Both kinds fail together, and each failure raises the shared counter.
  ASSERT_TRUE(runUntil([&] { return clock.delays(timedCalls).size() >= 7; }, 200));
  // The first pair of failures waits 2 and 4 s, the retries at about 2 and 4 s fail and wait 8 and
  // 16, and so on. Leaving out load times, the seventh retry comes near 106 s, well inside the
  // limit of 200.
  expectDelays(clock.delays(timedCalls), {2, 4, 8, 16, 32, 64, 64});
}

TEST_F(BackoffTest, OnlyInterstitialFailuresAreLogged) {
  connect(noFill());
  startService();
  // One second is long enough for the first failures and ends before the earliest retry at 2 s, so
  // one interstitial line is expected.
  seconds(1);
  EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "interstitial failed to Load"), 1);
  EXPECT_EQ(logLines.size(), 2u) << "the other line is the SDK's initialised line";
}

TEST_F(BackoffTest, ASuccessOfEitherKindResetsTheSharedCounter) {
  ManualSdk sdk(world);
  world.setAds(&sdk);
  startService();

  auto failRewardedAndAwaitRetry = [&] {
    const double failedAt = world.time().time;
    const std::size_t loadsBefore = sdk.loads.size();
    sdk.rewardedFailed();
    const bool retried = runUntil([&] { return sdk.loads.size() > loadsBefore; }, 100);
    EXPECT_TRUE(retried);
    // The fixture records no timed calls without its own network, so the time comes from the SDK's
    // list. On a time-out, -1 makes the later comparison fail.
    return retried ? sdk.loads.back().time - failedAt : -1;
  };

  std::vector<double> delays;
  for (int i = 0; i < 3; ++i) delays.push_back(failRewardedAndAwaitRetry());
  sdk.interstitialLoaded();
  delays.push_back(failRewardedAndAwaitRetry());

  // Without the reset by the loaded interstitial, the fourth wait would be 16 s instead of 2.
  expectDelays(delays, {2, 4, 8, 2});
}

}  // namespace
}  // namespace game::testing
