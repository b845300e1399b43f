/*
 * Checks how the ad service starts: the exact sequence of SDK calls, loads requested before
 * initialisation has finished, a single instance that outlives scene loads, and quiet behaviour
 * when no network is connected. Where a network is used it is connected before the service exists,
 * because the set-up calls are expected in its log once the service has started. The results are
 * read from that log, the world's error count and the service's static instance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/object.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace game::testing {
namespace {

using StartupTest = AdsFixture;

TEST_F(StartupTest, SetsUpTheSdkInOrderWithTheConfiguredUnitsAndShowsTheBanner) {
  connect();
  startService();

  // The whole log is compared, so an extra, missing or reordered call fails. Each format's
  // handlers come before its first load, so no load result can arrive unheard.
  const std::vector<std::string> expected = {
      "onInitialized()",
      "setSdkKey(<redacted>)",
      "setUserId(USER_ID)",
      "initialize()",
      "addRewardedHandlers()",
      "loadRewarded(" + kRewardedUnit + ")",
      "addInterstitialHandlers()",
      "loadInterstitial(" + kInterstitialUnit + ")",
      "createBanner(" + kBannerUnit + ", BottomCenter)",
      "setBannerBackgroundColor(" + kBannerUnit + ", 0.5 0.5 0.5 1)",
      "showBanner(" + kBannerUnit + ")",
  };
  EXPECT_EQ(network->calls(), expected);
  EXPECT_EQ(world.log().errorCount(), 0);
  ASSERT_TRUE(network->banner(kBannerUnit));
  EXPECT_TRUE(network->banner(kBannerUnit)->visible);
}

TEST_F(StartupTest, LoadsDoNotWaitForTheInitialisedHandler) {
  eng::ads::SimulatedNetworkConfig config;
  // Two seconds keep initialisation pending while the loads are counted right after startService.
  config.initializeLatency = 2.0;
  connect(config);
  startService();
  EXPECT_EQ(count("loadRewarded("), 1);
  EXPECT_EQ(count("loadInterstitial("), 1);

  ASSERT_TRUE(runUntil([&] { return network->isInterstitialReady(kInterstitialUnit); }));
  EXPECT_EQ(count("loadInterstitial("), 1) << "the SDK holds the early load until it is up";
  EXPECT_NE(std::find(logLines.begin(), logLines.end(), "Ad SDK is initialized, start loading ads"), logLines.end());
}

TEST_F(StartupTest, SurvivesSceneLoadsAndASecondServiceRemovesItselfWithoutTouchingTheSdk) {
  connect();
  // The splash scene carries the service, and the game comes back to it.
  int builds = 0;
  world.scenes().set({"splash"});
  world.setSceneSource([&builds](eng::World&, const std::string&) -> eng::World::SceneBuild {
    return [&builds](eng::World& w) {
      ++builds;
      w.create("AdCalls").add<AdCalls>();
    };
  });
  ASSERT_TRUE(world.loadSceneNow("splash"));
  frames();
  AdCalls* first = AdCalls::instance.get();
  ASSERT_NE(first, nullptr);
  const std::vector<std::string> callsBefore = network->calls();

  // Unlike loadSceneNow, this only asks for the load; the frames let it happen and let the second
  // service remove itself.
  world.loadScene("splash");
  frames(3);
  // Without this, the comparisons below would also hold if the scene had never been built again.
  ASSERT_EQ(builds, 2);

  EXPECT_EQ(AdCalls::instance.get(), first);
  EXPECT_EQ(network->calls(), callsBefore);
  int services = 0;
  // The instance pointer alone would not reveal a duplicate that stayed alive, so the components
  // themselves are counted.
  for (eng::Object* o : world.objects())
    if (o->get<AdCalls>()) ++services;
  EXPECT_EQ(services, 1);
  EXPECT_TRUE(first->object().keptOnLoad());
}

TEST_F(StartupTest, WithoutAnAdNetworkTheServiceExistsAndCallsAreHarmless) {
  AdCalls& service = startService();
  ASSERT_EQ(AdCalls::instance.get(), &service);
  service.ShowInterstitial();
  service.ShowRewarded("cash");
  service.ShowBanner();
  service.HideBanner();
  service.ShowMediationDebugger();
  service.InitializeInterstitialAds();
  // Gives anything the calls put off a chance to run before the errors are counted.
  frames(60);
  EXPECT_EQ(world.log().errorCount(), 0);
  EXPECT_FALSE(store.hasKey("coins"));
}

}  // namespace
}  // namespace game::testing
