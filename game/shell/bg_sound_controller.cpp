/*
 * Keeps the first holder alive across scene loads and destroys a later one.
 */
#include "game/shell/bg_sound_controller.hpp"

#include "engine/core/object.hpp"

namespace game {

eng::Ref<BgSoundController> BgSoundController::instance;

void BgSoundController::awake() {
  if (!instance)
    instance = this;
  else
    object().destroy();
  object().keepOnLoad();
}

}  // namespace game
