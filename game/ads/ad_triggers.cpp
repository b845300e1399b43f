/*
 * Forwards enable and disable events to the ad service, looking up its shared instance at each
 * event rather than keeping a pointer.
 */
#include "game/ads/ad_triggers.hpp"

#include "game/ads/ad_calls.hpp"

namespace game {

void callingAdsFun::onEnable() {
  if (AdCalls* ads = AdCalls::instance.get()) ads->InitializeInterstitialAds();
}

void callingAdsFun::onDisable() {
  if (AdCalls* ads = AdCalls::instance.get()) ads->ShowInterstitial();
}

void interstitialCall::onDisable() {
  if (AdCalls* ads = AdCalls::instance.get()) ads->ShowInterstitial();
}

}  // namespace game
