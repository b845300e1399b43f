#include "game/ads/ad_calls.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ads/sdk.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "game/ads/ad_config.hpp"

namespace game {

std::vector<AdCalls::RewardListener> AdCalls::OnRewardCompleted;
eng::Ref<AdCalls> AdCalls::instance;
std::filesystem::path AdCalls::configFile = "assets/config/ads.json";

namespace {

constexpr eng::Color kBannerBackground{0.5f, 0.5f, 0.5f, 1.0f};
constexpr int kLongestBackoffExponent = 6;  // retries settle at 64 s
constexpr int kCashReward = 1000;

}  // namespace

void AdCalls::describe(eng::TypeBuilder<AdCalls>& t) {
  t.field("RewardadUnitId", &AdCalls::RewardadUnitId)
      .field("InterstitialadUnitId", &AdCalls::InterstitialadUnitId)
      .field("bannerAdUnitId", &AdCalls::bannerAdUnitId)
      .op("ShowInterstitial", &AdCalls::ShowInterstitial)
      .op("ShowBanner", &AdCalls::ShowBanner)
      .op("HideBanner", &AdCalls::HideBanner)
      .op("ShowRewarded", &AdCalls::ShowRewarded)
      .op("ShowMediationDebugger", &AdCalls::ShowMediationDebugger)
      .op("InitializeInterstitialAds", &AdCalls::InitializeInterstitialAds)
      .op("InitializeRewardedAds", &AdCalls::InitializeRewardedAds)
      .op("InitializeBannerAds", &AdCalls::InitializeBannerAds)
      .op("LoadInterstitial", &AdCalls::LoadInterstitial)
      .op("LoadRewardedAd", &AdCalls::LoadRewardedAd);
}

eng::ads::Sdk* AdCalls::sdk() const { return world().ads(); }

// Every scene that holds the service object loads it again; only the first
// one runs, so the SDK is set up once per process.
void AdCalls::start() {
  if (instance) {
    object().destroy();
    return;
  }
  instance = this;
  object().keepOnLoad();

  eng::ads::Sdk* ads = sdk();
  if (!ads) return;
  const AdConfig config = readAdConfig(configFile, world().log());
  applyConfig(config);
  eng::Ref<AdCalls> self(this);
  ads->onInitialized([self] {
    if (self) self->world().log().write("Ad SDK is initialized, start loading ads");
  });
  ads->setSdkKey(config.sdkKey.value_or(""));
  ads->setUserId("USER_ID");
  ads->initialize();

  // Loads go out now, not from the initialised handler: the SDK holds them
  // until it is up.
  InitializeRewardedAds();
  InitializeInterstitialAds();
  InitializeBannerAds();
  ShowBanner();
}

void AdCalls::applyConfig(const AdConfig& config) {
  RewardadUnitId = config.rewardedUnitId.value_or(RewardadUnitId);
  InterstitialadUnitId = config.interstitialUnitId.value_or(InterstitialadUnitId);
  bannerAdUnitId = config.bannerUnitId.value_or(bannerAdUnitId);
  BannerPosition1 = config.bannerPosition.value_or(BannerPosition1);
}

// --- interstitial ---

void AdCalls::InitializeInterstitialAds() {
  eng::ads::Sdk* ads = sdk();
  if (!ads) return;
  // The SDK calls every handler set it was given, so a second set would
  // handle each event twice: two reloads per close, a doubled backoff.
  if (!interstitialHandlersAdded_) {
    addInterstitialHandlers(*ads);
    interstitialHandlersAdded_ = true;
  }
  LoadInterstitial();
}

void AdCalls::addInterstitialHandlers(eng::ads::Sdk& ads) {
  eng::Ref<AdCalls> self(this);
  auto reload = [self](const std::string&, const auto&) {
    if (self) self->LoadInterstitial();
  };
  ads.addInterstitialHandlers({
      .loaded =
          [self](const std::string&, const eng::ads::AdInfo&) {
            if (self) self->loadSucceeded();
          },
      .loadFailed =
          [self](const std::string&, const eng::ads::ErrorInfo&) {
            if (!self) return;
            self->world().log().write("interstitial failed to Load");
            self->retryLater("LoadInterstitial");
          },
      .displayed = {},
      .clicked = {},
      .hidden = reload,
      .displayFailed = reload,
  });
}

void AdCalls::LoadInterstitial() {
  if (eng::ads::Sdk* ads = sdk()) ads->loadInterstitial(InterstitialadUnitId);
}

// A show that finds no ad ready is dropped: the ad being loaded, or the
// retry already scheduled, will fill the slot.
void AdCalls::ShowInterstitial() {
  eng::ads::Sdk* ads = sdk();
  if (ads && ads->isInterstitialReady(InterstitialadUnitId)) ads->showInterstitial(InterstitialadUnitId, "", "");
}

// --- rewarded ---

void AdCalls::InitializeRewardedAds() {
  eng::ads::Sdk* ads = sdk();
  if (!ads) return;
  if (!rewardedHandlersAdded_) {
    addRewardedHandlers(*ads);
    rewardedHandlersAdded_ = true;
  }
  LoadRewardedAd();
}

void AdCalls::addRewardedHandlers(eng::ads::Sdk& ads) {
  eng::Ref<AdCalls> self(this);
  auto reload = [self](const std::string&, const auto&) {
    if (self) self->LoadRewardedAd();
  };
  ads.addRewardedHandlers({
      .loaded =
          [self](const std::string&, const eng::ads::AdInfo&) {
            if (self) self->loadSucceeded();
          },
      .loadFailed =
          [self](const std::string&, const eng::ads::ErrorInfo&) {
            if (self) self->retryLater("LoadRewardedAd");
          },
      .displayed = {},
      .clicked = {},
      .revenuePaid = {},
      .hidden = reload,
      .displayFailed = reload,
      .rewardReceived =
          [self](const std::string&, const eng::ads::Reward&) {
            if (self) self->RewardUser();
          },
  });
}

void AdCalls::LoadRewardedAd() {
  if (eng::ads::Sdk* ads = sdk()) ads->loadRewarded(RewardadUnitId);
}

// The id is kept even when no ad is ready, so the next reward granted
// reports the latest request.
void AdCalls::ShowRewarded(std::string getRewardID) {
  reward = std::move(getRewardID);
  eng::ads::Sdk* ads = sdk();
  if (ads && ads->isRewardedReady(RewardadUnitId)) ads->showRewarded(RewardadUnitId, "", "");
}

void AdCalls::RewardUser() {
  // A listener may subscribe or unsubscribe while being told.
  const std::vector<RewardListener> listeners = OnRewardCompleted;
  for (const RewardListener& listener : listeners) listener(reward);
  if (reward == "cash") {
    eng::prefs::Store& store = world().prefs();
    store.setInt("coins", store.getInt("coins") + kCashReward);
  }
}

// One failure counter for both ad kinds: a run of failures of either kind
// stretches the next retry of the other, and any success resets it.
void AdCalls::retryLater(const char* operation) {
  ++retryAttempt;
  const double delay = std::exp2(std::min(kLongestBackoffExponent, retryAttempt));
  invoke(operation, delay);
}

// --- banner and debugger ---

void AdCalls::InitializeBannerAds() {
  eng::ads::Sdk* ads = sdk();
  if (!ads) return;
  ads->createBanner(bannerAdUnitId, BannerPosition1);
  ads->setBannerBackgroundColor(bannerAdUnitId, kBannerBackground);
}

void AdCalls::ShowBanner() {
  if (eng::ads::Sdk* ads = sdk()) ads->showBanner(bannerAdUnitId);
}

void AdCalls::HideBanner() {
  if (eng::ads::Sdk* ads = sdk()) ads->hideBanner(bannerAdUnitId);
}

void AdCalls::ShowMediationDebugger() {
  if (eng::ads::Sdk* ads = sdk()) ads->showMediationDebugger();
}

}  // namespace game
