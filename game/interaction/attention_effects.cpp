/*
 * Runs each attention motion as one endless tween whose id the component keeps, so that it can be
 * paused, resumed and finally stopped on destruction. The free functions work on a whole object
 * instead: they reach its effects, or every tween filed under its id.
 */
#include "game/interaction/attention_effects.hpp"

#include "engine/core/world.hpp"

namespace game {

using eng::tween::Ease;
using eng::tween::kEndless;
using eng::tween::Loop;

void AttentionEffect::onDestroy() { world().tweens().stop(tween_); }

bool AttentionEffect::moving() const { return world().tweens().playing(tween_); }

void AttentionEffect::hold(bool still) {
  if (still)
    world().tweens().pause(tween_);
  else
    world().tweens().resume(tween_);
}

void holdWhileHeld(eng::Object& thing, bool held) {
  // The cast to the base class catches every kind of attention effect; other components and their
  // tweens go on.
  for (const auto& c : thing.components())
    if (auto* effect = dynamic_cast<AttentionEffect*>(c.get())) effect->hold(held);
}

void holdStill(eng::Object& thing) {
  thing.remove<ButtonEffect>();
  thing.world().tweens().pauseAll(thing.id());
}

void stopWobble(eng::Object& tool) {
  tool.remove<ButtonEffect>();
  tool.world().tweens().stopAll(tool.id());
  // Comes after the tweens are stopped, as a running one would turn the tool again.
  tool.setLocalRotation(0);
}

void ButtonEffect::describe(eng::TypeBuilder<ButtonEffect>& t) { t.field("mine", &ButtonEffect::mine); }

void scaleEffect::describe(eng::TypeBuilder<scaleEffect>& t) { t.field("mine", &scaleEffect::mine); }

void ButtonEffect::start() {
  auto& tweens = world().tweens();
  uint32_t id = object().id();
  if (mine) {
    keep(tweens.scaleX(id, 1.5f, 70).speedBased().via(Ease::Linear).loops(kEndless, Loop::PingPong).id());
    return;
  }
  // Turns first so the swing has +5 as its other end: from 0 it runs between 5 and -10, 15 degrees
  // at 70 a second, about 0.2 s each way.
  object().setLocalRotation(object().localRotation() + 5);
  keep(tweens.rotate(id, -10, 70).speedBased().via(Ease::Linear).loops(kEndless, Loop::PingPong).id());
}

void ScaleBtnEffect::start() {
  eng::Vec3 s = object().localScale();
  keep(world()
           .tweens()
           .scale(object().id(), {1.1f, 1.1f, s.z}, 0.5f)
           .via(Ease::OutElastic)
           .loops(kEndless, Loop::PingPong)
           .id());
}

void AttentionEffect::bob(float dx, float dy) {
  eng::Vec3 p = object().position();
  keep(world()
           .tweens()
           .move(object().id(), {p.x + dx, p.y + dy, 0}, 0.5f)
           .via(Ease::OutSine)
           .loops(kEndless, Loop::PingPong)
           .id());
}

void DownArrowEffect::start() { bob(0, -0.2f); }

void LeftArrowEffect::start() { bob(0.2f, 0); }

}  // namespace game
