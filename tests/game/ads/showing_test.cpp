/*
 * Drives the ad service against a simulated ad network and checks what follows a show request. A
 * request with nothing loaded is dropped, a show that ends or fails leads to a reload, and a
 * finished rewarded ad is announced and, for "cash", paid in coins. Each test connects the
 * network, starts the service and then lets simulated time run until the ad it needs is ready. The
 * assertions read the network's call log, the ad on screen and the coin store. The parameterised
 * suites repeat one scenario for several formats or rewards.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/game/ads/ads_fixture.hpp"

namespace game::testing {
namespace {

using eng::ads::AdFormat;

class ShowingTest : public AdsFixture {
 protected:
  bool ready(AdFormat kind) const {
    return kind == AdFormat::Interstitial ? network->isInterstitialReady(kInterstitialUnit)
                                          : network->isRewardedReady(kRewardedUnit);
  }
  // The reward id only reaches the service for rewarded ads; for an interstitial it is ignored.
  void show(AdCalls& service, AdFormat kind, const std::string& rewardId = "life") {
    if (kind == AdFormat::Interstitial) {
      service.ShowInterstitial();
    } else {
      service.ShowRewarded(rewardId);
    }
  }
  // The complete log entry, closing bracket included, because EndOfShowTest compares it for
  // equality with the last call.
  static std::string loadCall(AdFormat kind) {
    return kind == AdFormat::Interstitial ? "loadInterstitial(" + kInterstitialUnit + ")"
                                          : "loadRewarded(" + kRewardedUnit + ")";
  }
  static std::string showCall(AdFormat kind) {
    return kind == AdFormat::Interstitial ? "showInterstitial(" : "showRewarded(";
  }
  static const char* name(AdFormat kind) { return kind == AdFormat::Interstitial ? "interstitial" : "rewarded"; }
};

const AdFormat kKinds[] = {AdFormat::Interstitial, AdFormat::Rewarded};

TEST_F(ShowingTest, AShowBeforeTheAdIsReadyIsDroppedAndStartsNoLoad) {
  connect();
  AdCalls& service = startService();
  for (AdFormat kind : kKinds) {
    SCOPED_TRACE(name(kind));
    ASSERT_FALSE(ready(kind)) << "the first load takes half a second";
    // The log already holds the start-up calls, so only what is added after this point counts. An
    // empty list means the request caused neither a show nor a load.
    const std::size_t mark = network->calls().size();
    show(service, kind);
    EXPECT_EQ(callsFrom(mark), std::vector<std::string>{});
  }
  // Ten times the half-second load, so both ads become ready meanwhile. A request that had been
  // remembered would put its ad on screen by now.
  seconds(5);
  EXPECT_FALSE(adOnScreen()) << "nothing was queued";
  // The single load of each format is the one made at start-up.
  EXPECT_EQ(count("loadInterstitial("), 1);
  EXPECT_EQ(count("loadRewarded("), 1);
}

TEST_F(ShowingTest, AReadyAdIsShownWithoutPlacementOrCustomData) {
  connect();
  AdCalls& service = startService();
  for (AdFormat kind : kKinds) {
    SCOPED_TRACE(name(kind));
    ASSERT_TRUE(runUntil([&] { return ready(kind); }));
    show(service, kind);
    ASSERT_TRUE(runUntil([&] { return adOnScreen(); }));
    EXPECT_EQ(network->showingAd()->format, kind);
    EXPECT_EQ(network->showingAd()->placement, "");
    EXPECT_EQ(network->showingAd()->customData, "");
    // Otherwise this ad would still be up in the next round, where the adOnScreen wait could not
    // tell it from the new one.
    network->closeShowingAd();
    frames();
  }
}

// "At once" means in the same event, not after the backoff: the test's own
// handler set runs right after the service's and looks at the last call.
struct EndOfShow {
  // Doubles as the test name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  AdFormat kind;
  bool displayFails;
};

// GoogleTest finds this by argument lookup and uses it in failure messages; without it the
// parameter would be printed as raw bytes.
void PrintTo(const EndOfShow& c, std::ostream* os) { *os << c.what; }

class EndOfShowTest : public ShowingTest, public ::testing::WithParamInterface<EndOfShow> {};

TEST_P(EndOfShowTest, ReloadsAtOnce) {
  const EndOfShow& c = GetParam();
  eng::ads::SimulatedNetworkConfig config;
  // The two extreme rates make the outcome certain, so neither case depends on chance.
  config.displayFailureRate = c.displayFails ? 1.0 : 0.0;
  connect(config);
  AdCalls& service = startService();
  std::string lastCallAtEvent;
  // The second parameter is generic so that one lambda fits both events of both handler sets,
  // whatever data they pass. back() needs a non-empty log, which the start-up calls guarantee.
  auto note = [&](const std::string&, const auto&) { lastCallAtEvent = network->calls().back(); };
  eng::ads::InterstitialHandlers interstitial;
  interstitial.hidden = note;
  interstitial.displayFailed = note;
  // Has to come after startService: a set added earlier would run before the service's own and see
  // the log without the reload.
  network->addInterstitialHandlers(interstitial);
  eng::ads::RewardedHandlers rewarded;
  rewarded.hidden = note;
  rewarded.displayFailed = note;
  network->addRewardedHandlers(rewarded);

  ASSERT_TRUE(runUntil([&] { return ready(c.kind); }));
  show(service, c.kind);
  // A failed display never puts an ad on screen, so waiting for one would time out. The
  // displayFailed event arrives without any further step.
  if (!c.displayFails) {
    ASSERT_TRUE(runUntil([&] { return adOnScreen(); }));
    network->closeShowingAd();
  }
  // An empty string stands for "no event yet"; note overwrites it with a call entry, which is
  // never empty.
  ASSERT_TRUE(runUntil([&] { return !lastCallAtEvent.empty(); }));
  EXPECT_EQ(lastCallAtEvent, loadCall(c.kind));
}

INSTANTIATE_TEST_SUITE_P(Shows, EndOfShowTest,
                         ::testing::Values(EndOfShow{"InterstitialClosed", AdFormat::Interstitial, false},
                                           EndOfShow{"InterstitialDisplayFailed", AdFormat::Interstitial, true},
                                           EndOfShow{"RewardedClosed", AdFormat::Rewarded, false},
                                           EndOfShow{"RewardedDisplayFailed", AdFormat::Rewarded, true}),
                         [](const auto& info) { return std::string(info.param.what); });

struct Grant {
  const char* what;
  const char* rewardId;
  std::optional<int> coinsBefore;  // none: no "coins" stored yet
  // None means the key must still be missing afterwards, which is not the same as a stored 0.
  std::optional<int> coinsAfter;
};

void PrintTo(const Grant& c, std::ostream* os) { *os << c.what; }

class GrantTest : public ShowingTest, public ::testing::WithParamInterface<Grant> {};

TEST_P(GrantTest, IsAnnouncedAndCashAddsAThousandCoins) {
  const Grant& c = GetParam();
  // With 250 stored here, a "cash" reward must end at 250 + 1000 = 1250; with nothing stored it
  // starts from zero and ends at 1000.
  if (c.coinsBefore) store.setInt("coins", *c.coinsBefore);
  connect();
  AdCalls& service = startService();
  std::vector<std::string> announced;
  // The list belongs to the class, not to this service object, and the callback refers to a local
  // vector, so it is valid only while the test body runs.
  AdCalls::OnRewardCompleted.push_back([&](const std::string& id) { announced.push_back(id); });

  ASSERT_TRUE(runUntil([&] { return ready(AdFormat::Rewarded); }));
  service.ShowRewarded(c.rewardId);
  ASSERT_TRUE(runUntil([&] { return adOnScreen(); }));
  network->closeShowingAd();
  frames();

  EXPECT_EQ(announced, std::vector<std::string>{c.rewardId});
  // Checked apart from the amount, so that a "life" reward which merely created the key with 0
  // coins would fail.
  EXPECT_EQ(store.hasKey("coins"), c.coinsAfter.has_value());
  if (c.coinsAfter) {
    EXPECT_EQ(store.getInt("coins"), *c.coinsAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Rewards, GrantTest,
                         ::testing::Values(Grant{"CashWithoutCoins", "cash", std::nullopt, 1000},
                                           Grant{"CashOnTopOfCoins", "cash", 250, 1250},
                                           Grant{"OtherWithoutCoins", "life", std::nullopt, std::nullopt},
                                           Grant{"OtherLeavesCoins", "life", 40, 40}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShowingTest, ARewardRequestThatFindsNoAdStillDecidesWhatTheNextRewardIs) {
  connect();
  AdCalls& service = startService();
  std::vector<std::string> announced;
  AdCalls::OnRewardCompleted.push_back([&](const std::string& id) { announced.push_back(id); });

  ASSERT_TRUE(runUntil([&] { return ready(AdFormat::Rewarded); }));
  service.ShowRewarded("cash");
  ASSERT_TRUE(runUntil([&] { return adOnScreen(); }));
  service.ShowRewarded("life");  // nothing is ready while an ad covers the game
  network->closeShowingAd();
  frames();

  // The second request shows nothing but still replaces the pending id. The ad asked for with
  // "cash" therefore pays out as "life": one show, one announcement and no coins.
  EXPECT_EQ(count("showRewarded("), 1);
  EXPECT_EQ(announced, std::vector<std::string>{"life"});
  EXPECT_FALSE(store.hasKey("coins"));
}

TEST_F(ShowingTest, ASceneButtonCanAskForARewardedAdByName) {
  connect();
  AdCalls& service = startService();
  ASSERT_TRUE(runUntil([&] { return ready(AdFormat::Rewarded); }));
  // Goes by the operation's registered name instead of the C++ method, so losing or renaming that
  // registration fails here.
  world.call(service, "ShowRewarded", std::string("cash"));
  ASSERT_TRUE(runUntil([&] { return adOnScreen(); }));
  network->closeShowingAd();
  // The store starts without coins, so the key appearing is the sign that the reward was paid.
  ASSERT_TRUE(runUntil([&] { return store.hasKey("coins"); }));
  EXPECT_EQ(store.getInt("coins"), 1000);
}

}  // namespace
}  // namespace game::testing
