#include "game/game_types.hpp"

#include "engine/core/registry.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"
#include "game/shell/app_constants.hpp"

namespace game {

void registerGameTypes() {
  eng::Registry& r = eng::Registry::global();
  r.add<AppConstants>("AppConstants");

  // interaction kit
  r.add<Drag>("Drag");
  r.add<ButtonEffect>("ButtonEffect");
  r.add<scaleEffect>("scaleEffect");
  r.add<ScaleBtnEffect>("ScaleBtnEffect");
  r.add<DownArrowEffect>("DownArrowEffect");
  r.add<LeftArrowEffect>("LeftArrowEffect");
}

}  // namespace game
