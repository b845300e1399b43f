#include "engine/ui/button.hpp"

#include "engine/core/world.hpp"
#include "engine/core/box_collider.hpp"

namespace eng {

void Button::describe(TypeBuilder<Button>& t) {
  t.field("target", &Button::target).field("component", &Button::component).field("operation", &Button::operation);
}

bool Button::live() const {
  auto* collider = object().get<BoxCollider>();
  return enabled() && collider && collider->enabled();
}

void Button::onPointerDown() {
  double now = world().time().realTime;
  if (live()) world().pressLooks().show(object(), PressLooks::kForever, now);
}

void Button::onPointerUp() {
  double now = world().time().realTime;
  if (live()) world().pressLooks().show(object(), now + PressLooks::kLingerSeconds, now);
}

void Button::onPointerUpAsButton() {
  if (!live()) return;
  tappedAt_ = world().time().realTime;
  click();
}

// Switched off by its own tap (a tool button once its tool is called), it
// keeps the look of a tap taken until the level has had time to answer.
void Button::onDisable() {
  double now = world().time().realTime;
  if (tappedAt_ >= 0 && now - tappedAt_ < PressLooks::kLingerSeconds)
    world().pressLooks().show(object(), tappedAt_ + PressLooks::kTakenSeconds, now);
}

void Button::onEnable() { world().pressLooks().stop(object()); }

void Button::click() {
  Object* t = target.get();
  if (!t) {
    world().log().error("button \"" + object().name() + "\": its target object is gone or was never set");
    return;
  }
  Component* c = t->get(component);
  if (!c) {
    world().log().error("button \"" + object().name() + "\": no component \"" + component + "\" on \"" + t->name() +
                        "\"");
    return;
  }
  world().call(*c, operation, arg);
}

}  // namespace eng
