#include "engine/core/triggers.hpp"

#include "engine/core/world.hpp"
#include "engine/core/box_collider.hpp"

namespace eng {

namespace {
bool touchable(const BoxCollider* c) { return c && c->isActiveAndEnabled(); }
}  // namespace

void Triggers::advance(double gameSeconds) {
  carried_ += gameSeconds;
  while (carried_ >= World::kFixedStep - 1e-9) {
    carried_ -= World::kFixedStep;
    step();
  }
}

void Triggers::step() {
  boxes_.clear();
  for (BoxCollider* c : world_.colliders())
    if (touchable(c)) boxes_.push_back(c->worldBox());
  // Callbacks may add or remove colliders, which changes the world's list,
  // not the tracker's result: that holds until the next step.
  for (const auto& contact : tracker_.step(boxes_)) {
    auto* a = static_cast<BoxCollider*>(world_.componentById(contact.a));
    auto* b = static_cast<BoxCollider*>(world_.componentById(contact.b));
    notify(a, b, contact.began);
    notify(b, a, contact.began);
  }
}

void Triggers::notify(BoxCollider* self, BoxCollider* other, bool began) {
  if (!touchable(self) || !touchable(other)) return;
  Object& object = self->object();
  if (!object.hearsContacts()) return;  // a spot against a spot: nobody to tell
  // Only its listeners, in the order they were added, as they come among
  // its components; one added by a callback is reached too.
  const std::vector<Component*>& listeners = object.contactListeners();
  for (size_t i = 0; i < listeners.size(); ++i) {
    if (!touchable(self) || !touchable(other)) return;  // a callback switched one off
    Component* c = listeners[i];
    if (!c->isActiveAndEnabled()) continue;
    if (began)
      world_.dispatchTriggerEnter(*c, *other);
    else
      world_.dispatchTriggerStay(*c, *other);
  }
}

}  // namespace eng
