#include "game/common/buzz.hpp"

#include "engine/platform/platform.hpp"

namespace game {

namespace {

// Short enough to read as a tap, the finished step a little longer.
int millisecondsOf(Buzz moment) {
  switch (moment) {
    case Buzz::ItemPlaced: return 15;
    case Buzz::StepDone: return 40;
    case Buzz::Next: return 25;
  }
  return 0;
}

}  // namespace

void buzz(eng::World& world, Buzz moment) {
  if (world.audio().volume <= 0) return;
  world.platform().vibrate(millisecondsOf(moment));
}

}  // namespace game
