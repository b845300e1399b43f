/*
 * Drives the splash bar by frame time, with one flag each to keep the advert request and the scene
 * change from repeating.
 */
#include "game/shell/load_scene.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/shell/shell_screen.hpp"

namespace game {

void loadScene::describe(eng::TypeBuilder<loadScene>& t) {
  t.field("fillBar", &loadScene::fillBar).field("oneTime", &loadScene::oneTime).field("single", &loadScene::single);
}

void loadScene::start() {
  if (eng::Image* image = fillBarImage(*this, fillBar)) image->fillAmount = 0;
  if (auto menu = world().scenes().nameOf(kMainMenuIndex)) world().platform().prepareScene(*menu);
}

void loadScene::update() {
  eng::Image* image = fillBarImage(*this, fillBar);
  if (!image) return;
  if (image->fillAmount < 1) {
    // The clamp ends the fill at exactly 1, which sends the next frame to the branch that opens
    // the menu.
    image->fillAmount = std::min(1.0f, image->fillAmount + kFillPerSecond * float(world().time().delta));
    if (image->fillAmount > kInterstitialAfter && !single) {
      if (AdCalls* ads = AdCalls::instance.get()) ads->ShowInterstitial();
      // Set even when no AdCalls exists, so the request is tried once.
      single = true;
    }
  } else if (!oneTime) {
    world().loadScene(kMainMenuIndex);
    oneTime = true;
  }
}

}  // namespace game
