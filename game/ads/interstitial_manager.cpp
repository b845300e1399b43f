/*
 * Switches a panel and an ads object on together and starts a timed sequence that switches them
 * off again. The sequences only ever hide, so the showing is done before either is started. The
 * two differ just in the clock they wait on.
 */
#include "game/ads/interstitial_manager.hpp"

#include "engine/core/world.hpp"

namespace game {

eng::Ref<interstitialManager> interstitialManager::instance;

void interstitialManager::describe(eng::TypeBuilder<interstitialManager>& t) {
  t.field("canvasObject", &interstitialManager::canvasObject)
      .field("adsObject", &interstitialManager::adsObject)
      .op("showInterstitial_Pause", &interstitialManager::showInterstitial_Pause);
}

void interstitialManager::start() {
  if (!instance) {
    instance = this;
  } else {
    object().destroy();
  }
  object().keepOnLoad();
}

void interstitialManager::showInterstitial_Pause(bool pausePanel) {
  setShown(true);
  startSequence(pausePanel ? callingPauseAd() : callingSimpleAd());
}

eng::Sequence interstitialManager::callingSimpleAd() {
  co_await eng::waitSeconds(kShowSeconds);
  setShown(false);
}

// Polls the real clock each frame rather than waiting on game time, which a
// pause panel has stopped.
eng::Sequence interstitialManager::callingPauseAd() {
  // The end is fixed once: started at real time 10, the loop leaves on the first frame at or past
  // 13.
  const double end = world().time().realTime + kShowSeconds;
  while (world().time().realTime < end) co_await eng::nextFrame();
  setShown(false);
}

// Each reference is checked on its own, so a scene may leave either one unset.
void interstitialManager::setShown(bool on) {
  if (eng::Object* canvas = canvasObject.get()) canvas->setActive(on);
  if (eng::Object* ads = adsObject.get()) ads->setActive(on);
}

}  // namespace game
