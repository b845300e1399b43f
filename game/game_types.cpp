#include "game/game_types.hpp"

#include "engine/core/registry.hpp"
#include "game/shell/app_constants.hpp"

namespace game {

void registerGameTypes() {
  eng::Registry& r = eng::Registry::global();
  r.add<AppConstants>("AppConstants");
}

}  // namespace game
