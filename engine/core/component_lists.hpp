#pragma once
// Every list that holds a world's components, and the one rule of which
// component is in which:
//   all          every component, in the order it was added: the order of every pass
//   by id        what the contact step finds a component by
//   updaters     those whose type has an update()
//   colliders    the box colliders, which the contact step and the pointer look through
//   waiting      those that have not started yet
//   listeners    on each object, those of its components whose type hears contacts
//   own          on each object, the list that owns its components
// A component goes into the lists that take it when it is added (add), and
// leaves each one at the first sweep after it no longer belongs there: the
// waiting list once it has started, every list once it has been torn down
// (destroyed, then disabled and told so at the end of the frame), and then
// it is freed. Until then a destroyed component stays where it was, and
// the passes skip it, as they skip what is disabled: disabling a component,
// or its object, moves it nowhere.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/id_table.hpp"

namespace eng {

class BoxCollider;
class Component;
class Object;

class ComponentLists {
 public:
  enum class List { All, ById, Updaters, Colliders, Waiting, Listeners, Own };

  // The rule: `list` holds `c` when it takes a component of its type, which
  // is asked once, when it is added, and keeps it, where it stands in its
  // life now.
  static bool takes(const Component& c, List list);
  static bool keeps(const Component& c, List list);

  const std::vector<Component*>& all() const { return all_; }
  Component* byId(uint32_t id) const { return byId_.at(id); }
  const std::vector<Component*>& updaters() const { return updaters_; }
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }
  const std::vector<Component*>& waiting() const { return waiting_; }

  // Gives `c` (which has its type) the next id, and puts it on `object` and
  // in every list that takes it.
  Component& add(std::unique_ptr<Component> c, Object& object, uint64_t frame);
  // Takes out of every list what no longer belongs there, freeing the
  // torn-down components of `objects`. Runs no hook.
  void sweep(const std::vector<Object*>& objects);
  // The same for the waiting list alone, all that a start pass changes.
  void sweepWaiting();

  // The ids from here on are the next scene's, with room for as many as
  // the last one made (see IdTable::startScene).
  void startScene();
  size_t idTableBytes() const { return byId_.bytes(); }

 private:
  std::vector<Component*> all_;
  IdTable<Component> byId_{1};  // ids start at 1
  std::vector<Component*> updaters_;
  std::vector<BoxCollider*> colliders_;
  std::vector<Component*> waiting_;
  uint32_t nextId_ = 1;
  uint32_t sceneFirstId_ = 1;
};

}  // namespace eng
