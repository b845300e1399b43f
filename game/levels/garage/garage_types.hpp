#pragma once
// The garage's component types, for the scene files.
#include "engine/core/registry.hpp"

namespace game {

void registerGarageTypes(eng::Registry& r);

}  // namespace game
