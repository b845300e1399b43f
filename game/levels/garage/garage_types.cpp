/*
 * Enters the garage's level controller and its eight contact-rule components in the registry, each
 * under its own class name as a string; scene data that uses a component has to spell that string
 * exactly.
 */
#include "game/levels/garage/garage_types.hpp"

#include "game/levels/garage/garage_rules.hpp"
#include "game/levels/garage/scene3.hpp"

namespace game {

void registerGarageTypes(eng::Registry& r) {
  r.add<Scene3>("Scene3");
  r.add<GarageBasketCollider>("GarageBasketCollider");
  r.add<GarageDustRemover>("GarageDustRemover");
  r.add<GarageWaterRemover>("GarageWaterRemover");
  r.add<GarageLiquidCollider>("GarageLiquidCollider");
  r.add<GarageSpongCollider>("GarageSpongCollider");
  r.add<GarageShowerCollider>("GarageShowerCollider");
  r.add<GarageTowelCollider>("GarageTowelCollider");
  r.add<GarageSprayCollider>("GarageSprayCollider");
}

}  // namespace game
