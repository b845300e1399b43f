#pragma once
// A presenter for scene buttons: shows a dimmed panel and an ads object for
// three seconds, then hides both. It never calls the ad service itself; an
// ad trigger on `adsObject` requests the interstitial when it is switched
// on and off.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class interstitialManager : public eng::Component {
 public:
  static eng::Ref<interstitialManager> instance;

  eng::Ref<eng::Object> canvasObject;
  eng::Ref<eng::Object> adsObject;

  // With `pausePanel` the three seconds are real time, for panels shown
  // while game time stands still.
  void showInterstitial_Pause(bool pausePanel);

  static void describe(eng::TypeBuilder<interstitialManager>& t);

  static constexpr double kShowSeconds = 3;

 protected:
  void start() override;

 private:
  eng::Sequence callingSimpleAd();
  eng::Sequence callingPauseAd();
  void setShown(bool on);
};

}  // namespace game
