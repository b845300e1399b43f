#pragma once
// The base of every component. The world calls the hooks in this order over
// a component's life: awake -> onEnable -> start (before its first update) ->
// update every frame while its object is active and it is enabled ->
// onDisable -> onDestroy. Destruction is deferred to the end of the frame,
// but a destroyed component gets no further callbacks and its handles read
// empty at once.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "engine/core/block_pool.hpp"
#include "engine/core/owned_tweens.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/sequence.hpp"
#include "engine/tween/completion.hpp"

namespace eng {

class Object;
class World;
class BoxCollider;

class Component {
 public:
  virtual ~Component() = default;
  // Components come from the block pool: added and destroyed all through
  // play, they reuse each other's memory.
  static void* operator new(size_t bytes) { return pool::take(bytes); }
  static void operator delete(void* block, size_t bytes) { pool::give(block, bytes); }
  // A component laid out by cache lines (alignas(pool::kCacheLine)) is a
  // whole number of lines, and the pool starts such blocks on a line.
  static void* operator new(size_t bytes, std::align_val_t) { return pool::take(bytes); }
  static void operator delete(void* block, size_t bytes, std::align_val_t) { pool::give(block, bytes); }

  Object& object() const { return *object_; }
  World& world() const;
  uint32_t id() const { return id_; }
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an active object, and not destroyed. Asked many times a
  // contact, so it reads two flags of its own rather than the object's.
  bool isActiveAndEnabled() const { return live_ && !dead_; }
  bool started() const { return started_; }

  void destroy();
  bool destroyed() const { return dead_; }  // its handles' flag, kept here too: no read of the shared block
  std::shared_ptr<const Liveness> liveness() const { return life_; }

  // Calls one of this component's public operations by name after `delay`
  // seconds of game time. Dropped if the component is destroyed first.
  void invoke(std::string_view operation, double delay, Arg arg = {});
  // The same, naming the operation by member, so a misspelt step does not
  // compile: invoke(&scene1::ButtonsIn, 1).
  template <class T, class... P>
    requires std::is_base_of_v<Component, T>
  void invoke(void (T::*operation)(P...), double delay, std::type_identity_t<P>... args) {
    T* self = static_cast<T*>(this);
    schedule(delay, [self, operation, args...] { (self->*operation)(args...); });
  }
  // Runs `call` after `delay` seconds of game time, unless this component
  // is destroyed first. The call is kept inline, as a tween's completion is,
  // so a delayed step of a level does not touch the heap.
  void schedule(double delay, tween::Completion call);
  void startSequence(Sequence sequence);
  // The world's tweens, with completions that run only while this lives.
  OwnedTweens tweens() const;

  // Lookups with an error naming what was looked for and who asked.
  Object* find(std::string_view name) const;
  Object* need(std::string_view name, std::string_view operation) const;

  // Which hooks T or a class between it and Component overrides. A hook
  // that T inherits untouched is named here as Component's own; one that is
  // overridden is another function, or one that Component may not name.
  template <class T>
  static constexpr Hooks hooksOf() {
    using Contact = void (Component::*)(BoxCollider&);
    bool keepsEnter = requires {
      { &T::onTriggerEnter } -> std::same_as<Contact>;
    };
    bool keepsStay = requires {
      { &T::onTriggerStay } -> std::same_as<Contact>;
    };
    using Plain = void (Component::*)();
    bool keepsUpdate = requires {
      { &T::update } -> std::same_as<Plain>;
    };
    bool keepsDown = requires {
      { &T::onPointerDown } -> std::same_as<Plain>;
    };
    bool keepsUpAsButton = requires {
      { &T::onPointerUpAsButton } -> std::same_as<Plain>;
    };
    return {.update = !keepsUpdate, .contacts = !(keepsEnter && keepsStay), .pointer = !(keepsDown && keepsUpAsButton)};
  }

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(BoxCollider& other) {}
  virtual void onTriggerStay(BoxCollider& other) {}
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}
  // Released over the same object that was pressed.
  virtual void onPointerUpAsButton() {}

 private:
  friend class Object;
  friend class World;
  friend class ComponentLists;
  // Wakes it the first time its object is active, and enables or disables
  // it as it, its object and whether it is destroyed say: the one place
  // where awake, onEnable and onDisable are called.
  void refreshLive();
  void markDestroyed();
  // At the end of the frame it was destroyed in: disabled, then told it is
  // destroyed, once. False when it was torn down already.
  bool tearDown();

  // What a frame asks of a component first, next to its type's table.
  Object* object_ = nullptr;
  uint32_t id_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // between onEnable and onDisable
  bool dead_ = false;  // destroyed: the liveness flag, kept here too
  bool started_ = false;
  bool tornDown_ = false;
  const TypeInfo* type_ = nullptr;
  uint64_t addedFrame_ = 0;
  std::shared_ptr<Liveness> life_ = pool::makeShared<Liveness>();
};

}  // namespace eng
