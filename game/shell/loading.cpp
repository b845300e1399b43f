#include "game/shell/loading.hpp"

#include "engine/core/world.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/shell/game_manager.hpp"
#include "game/shell/shell_screen.hpp"

namespace game {

void loading::describe(eng::TypeBuilder<loading>& t) {
  t.field("fillBar", &loading::fillBar).field("oneTime", &loading::oneTime).field("adBool", &loading::adBool);
}

void loading::start() {
  useWindowedScreen(world());
  world().platform().prepareScene(GameManager::Instance().SceneToLoad);
  if (AdCalls* ads = AdCalls::instance.get()) ads->ShowBanner();
}

// The bar starts from whatever the scene gives it and is not clamped: the
// next scene replaces this one at the end of the frame in which it reaches 1.
void loading::update() {
  world().platform().setOrientation(eng::Orientation::LandscapeLeft);
  eng::Image* image = fillBarImage(*this, fillBar);
  if (!image) return;
  image->fillAmount += kFillPerSecond * float(world().time().delta);
  if (image->fillAmount >= kHideBannerAt && !adBool) {
    if (AdCalls* ads = AdCalls::instance.get()) ads->HideBanner();
    adBool = true;
  }
  if (image->fillAmount >= 1 && !oneTime) {
    oneTime = true;
    world().loadScene(GameManager::Instance().SceneToLoad);
  }
}

}  // namespace game
