#pragma once
// The splash loader: the bar fills in four seconds, an interstitial is asked
// for once late in the fill, and the main menu opens the frame after the bar
// is full.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class loadScene : public eng::Component {
 public:
  eng::Ref<eng::Object> fillBar;  // carries the Image whose fill amount draws the bar
  bool oneTime = false;           // the main menu was requested
  bool single = false;            // the interstitial was requested

  static constexpr float kFillPerSecond = 0.25f;
  static constexpr float kInterstitialAfter = 0.8f;

  static void describe(eng::TypeBuilder<loadScene>& t);

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
