/*
 * Turns a pointer release into a call on another object's component, looking up target and
 * component at each click; if either is missing, it logs an error and calls nothing.
 */
#include "engine/ui/button.hpp"

#include "engine/core/world.hpp"
#include "engine/core/box_collider.hpp"

namespace eng {

void Button::describe(TypeBuilder<Button>& t) {
  t.field("target", &Button::target).field("component", &Button::component).field("operation", &Button::operation);
}

void Button::onPointerUpAsButton() {
  auto* collider = object().get<BoxCollider>();
  // Only the pointer path checks this; click() called directly fires even on a disabled button.
  if (!enabled() || !collider || !collider->enabled()) return;
  click();
}

void Button::click() {
  Object* t = target.get();
  if (!t) {
    world().log().error("button \"" + object().name() + "\": its target object is gone or was never set");
    return;
  }
  Component* c = t->get(component);
  if (!c) {
    world().log().error("button \"" + object().name() + "\": no component \"" + component + "\" on \"" + t->name() + "\"");
    return;
  }
  world().call(*c, operation, arg);
}

}  // namespace eng
