#pragma once
// Components a designer puts on scene objects to request an interstitial at
// a natural break: when the object is switched off, or destroyed with its
// scene. Both do nothing when the ad service does not exist.
#include "engine/core/component.hpp"

namespace game {

// Also gets an interstitial loading when its object is switched on, so that
// one is likely ready by the time it is switched off.
class callingAdsFun : public eng::Component {
 protected:
  void onEnable() override;
  void onDisable() override;
};

class interstitialCall : public eng::Component {
 protected:
  void onDisable() override;
};

}  // namespace game
