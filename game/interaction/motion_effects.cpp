/*
 * Starts one motion per effect. The tweens built here are speed based, so their last number is a
 * rate per second rather than a duration, and their ids go to `keep`.
 */
#include "game/interaction/motion_effects.hpp"

#include "engine/core/world.hpp"

namespace game {

using eng::tween::Ease;
using eng::tween::kEndless;
using eng::tween::Loop;

void ArrowEffect::start() {
  keep(world()
           .tweens()
           .scaleX(object().id(), 0.98f, 0.1f)
           .speedBased()
           .via(Ease::Linear)
           .loops(kEndless, Loop::PingPong)
           .id());
}

void UpArrowEffect::start() { bob(0, 0.2f); }

void RightArrowEffect::start() { bob(-0.2f, 0); }

void LoopRotate::start() {
  keep(world()
           .tweens()
           .rotate(object().id(), -1080, 45)
           .speedBased()
           .via(Ease::Linear)
           .loops(kEndless, Loop::Restart)
           .id());
}

// With no loop the tween runs once: 15000 degrees at 20 a second take 750 seconds.
void Rotation::start() {
  object().setLocalRotation(object().localRotation() + 5);
  keep(world().tweens().rotate(object().id(), -15000, 20).speedBased().via(Ease::Linear).id());
}

}  // namespace game
