#pragma once
// The phone's buzz in the hand for the moments a player should feel: an
// item in its place, a step done, the Next button pressed. Only while sound
// is on: a player who silenced the game wants it quiet in the hand too.
#include "engine/core/world.hpp"

namespace game {

enum class Buzz { ItemPlaced, StepDone, Next };

void buzz(eng::World& world, Buzz moment);

}  // namespace game
