#include "engine/core/triggers.hpp"

#include <span>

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

// A level of thousands of colliders does not fit the cache: each loop below
// asks for what it will read a few items ahead (a collider, then its
// object, then its object's listeners), so that the reads overlap instead
// of waiting one after another. Hints only: nothing depends on them.
namespace {
constexpr size_t kAhead = 8;
void prefetch(const void* p) { __builtin_prefetch(p); }
// Colliders and objects are laid out by cache lines, and the step reads the
// first two of each.
void prefetchTwoLines(const void* p) {
  prefetch(p);
  prefetch(static_cast<const char*>(p) + pool::kCacheLine);
}
// A callback may have freed a collider ahead (a scene loaded at once).
void prefetchListeners(const Component* c) {
  if (c) prefetch(c->object().contactListeners().data());
}
}  // namespace

void Triggers::step() {
  const std::vector<BoxCollider*>& colliders = world_.colliders();
  boxes_.clear();
  boxColliders_.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (i + 2 * kAhead < colliders.size()) prefetchTwoLines(colliders[i + 2 * kAhead]);
    if (i + kAhead < colliders.size()) prefetchTwoLines(&colliders[i + kAhead]->object());
    BoxCollider* c = colliders[i];
    if (!touchable(c)) continue;
    boxes_.emplace_back();
    c->copyWorldBox(boxes_.back());
    boxColliders_.push_back(c);
  }
  // Callbacks may add or remove colliders, which changes the world's list,
  // not the tracker's result: that holds until the next step. A contact's
  // colliders are those gathered above, by its boxes' places in the list,
  // until a callback frees something (a scene loaded at once): from then on
  // they are looked up by id, and one freed is found no more.
  const std::vector<physics::ContactTracker::Contact>& contacts = tracker_.step(boxes_);
  std::span<const uint64_t> places = tracker_.contactIndices();
  const uint64_t gathered = world_.objectsVersion();
  auto colliderA = [&](size_t k) -> BoxCollider* {
    if (world_.objectsVersion() == gathered) return boxColliders_[places[k] >> 32];
    return static_cast<BoxCollider*>(world_.componentById(contacts[k].a));
  };
  auto colliderB = [&](size_t k) -> BoxCollider* {
    if (world_.objectsVersion() == gathered) return boxColliders_[uint32_t(places[k])];
    return static_cast<BoxCollider*>(world_.componentById(contacts[k].b));
  };
  for (size_t k = 0; k < contacts.size(); ++k) {
    if (k + 2 * kAhead < contacts.size()) {
      prefetch(colliderA(k + 2 * kAhead));
      prefetch(colliderB(k + 2 * kAhead));
    }
    if (k + kAhead < contacts.size()) {
      prefetchListeners(colliderA(k + kAhead));
      prefetchListeners(colliderB(k + kAhead));
    }
    BoxCollider* a = colliderA(k);
    BoxCollider* b = colliderB(k);
    notify(a, b, contacts[k].began);
    notify(b, a, contacts[k].began);
  }
}

// Only its listeners, in the order they were added, as they come among its
// components; one added by a callback is reached too. Before each call both
// colliders are checked again: a callback may have switched one off. A spot
// against a spot has no listener, and nobody is told.
void Triggers::notify(BoxCollider* self, BoxCollider* other, bool began) {
  if (!touchable(self)) return;
  const Object::ListenerList& listeners = self->object().contactListeners();
  for (size_t i = 0; i < listeners.size(); ++i) {
    if (!touchable(self) || !touchable(other)) return;
    Component* c = listeners[i];
    if (!c->isActiveAndEnabled()) continue;
    if (began)
      world_.dispatchTriggerEnter(*c, *other);
    else
      world_.dispatchTriggerStay(*c, *other);
  }
}

}  // namespace eng
