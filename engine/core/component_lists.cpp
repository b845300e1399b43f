/*
 * Registers each new component in the world's and its object's lists, and later filters those
 * lists by whether it has been torn down or has started. Only the object's own list owns the
 * component; the others hold plain pointers to it.
 */
#include "engine/core/component_lists.hpp"

#include <algorithm>

#include "engine/core/box_collider.hpp"
#include "engine/core/object.hpp"

namespace eng {

bool ComponentLists::takes(const Component& c, List list) {
  switch (list) {
    case List::Updaters: return c.type().hooks.update;
    case List::Colliders: return dynamic_cast<const BoxCollider*>(&c) != nullptr;
    case List::Listeners: return c.type().hooks.contacts;
    case List::All:
    case List::ById:
    case List::Waiting:
    case List::Own: return true;
  }
  return false;
}

bool ComponentLists::keeps(const Component& c, List list) {
  if (c.tornDown_) return false;
  return list != List::Waiting || !c.started_;
}

Component& ComponentLists::add(std::unique_ptr<Component> owned, Object& object, uint64_t frame) {
  Component& c = *owned;
  c.object_ = &object;
  c.id_ = nextId_++;
  c.addedFrame_ = frame;
  // Every list takes a new component that its type allows, and keeps it.
  all_.push_back(&c);
  byId_.add(c.id_, &c);
  waiting_.push_back(&c);
  if (takes(c, List::Updaters)) updaters_.push_back(&c);
  // The dynamic_cast in takes has already proved the type.
  if (takes(c, List::Colliders)) colliders_.push_back(static_cast<BoxCollider*>(&c));
  if (takes(c, List::Listeners)) object.contactListeners_.push_back(&c);
  object.components_.push_back(std::move(owned));
  return c;
}

namespace {
// What leaves `list`, for std::erase_if: what it holds it has taken, so
// only whether it keeps it is asked.
template <ComponentLists::List list>
constexpr auto leaving = [](const auto& c) { return !ComponentLists::keeps(*c, list); };
}  // namespace

void ComponentLists::sweepWaiting() { std::erase_if(waiting_, leaving<List::Waiting>); }

void ComponentLists::sweep(const std::vector<Object*>& objects) {
  sweepWaiting();
  // Ids go first, while all_ still names the torn-down components.
  for (Component* c : all_)
    if (!keeps(*c, List::ById)) byId_.remove(c->id_);
  std::erase_if(all_, leaving<List::All>);
  std::erase_if(updaters_, leaving<List::Updaters>);
  std::erase_if(colliders_, leaving<List::Colliders>);
  // Last, because erasing from components_ deletes the component, and every earlier filter reads
  // it through a plain pointer.
  for (Object* o : objects) {
    std::erase_if(o->contactListeners_, leaving<List::Listeners>);
    std::erase_if(o->components_, leaving<List::Own>);  // frees them
  }
}

void ComponentLists::startScene() {
  // Asks for room for as many ids as the ending scene gave out: first id 1 and next id 41 make 40.
  // sceneFirstId_ moves afterwards, since the count needs its old value.
  byId_.startScene(nextId_, nextId_ - sceneFirstId_);
  sceneFirstId_ = nextId_;
}

}  // namespace eng
