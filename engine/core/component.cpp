#include "engine/core/component.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace eng {

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  refreshLive();
}

void Component::refreshLive() {
  if (!awoken_ && object_->active() && !destroyed()) {
    awoken_ = true;
    awake();
  }
  // Asked after awake, which may have destroyed it, disabled it or
  // switched its object off.
  bool shouldLive = object_->active() && !destroyed() && enabled_;
  if (shouldLive == live_) return;
  live_ = shouldLive;
  if (shouldLive)
    onEnable();
  else
    onDisable();
}

void Component::markDestroyed() {
  life_->alive = false;
  dead_ = true;
}

void Component::destroy() {
  if (destroyed()) return;
  markDestroyed();
  world().destroyPending_ = true;
  ++world().objectsVersion_;
}

bool Component::tearDown() {
  if (tornDown_) return false;
  tornDown_ = true;
  refreshLive();
  // A component that never woke (its object was never active) set nothing
  // up, so it has nothing to tear down.
  if (awoken_) onDestroy();
  return true;
}

void Component::invoke(std::string_view operation, double delay, Arg arg) {
  world().invoke(*this, operation, delay, arg);
}

void Component::schedule(double delay, tween::Completion call) { world().schedule(*this, delay, std::move(call)); }

OwnedTweens Component::tweens() const { return OwnedTweens(world().tweens(), life_); }

void Component::startSequence(Sequence sequence) { world().startSequence(*this, std::move(sequence)); }

Object* Component::find(std::string_view name) const { return world().find(name); }

Object* Component::need(std::string_view name, std::string_view operation) const {
  if (Object* o = world().find(name)) return o;  // the usual case: no message to build
  return world().need(name, std::string(type_->name) + "." + std::string(operation));
}

}  // namespace eng
