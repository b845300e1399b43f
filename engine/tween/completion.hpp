#pragma once
// What runs when a tween completes, or when a component's delayed call is
// due: any callable, kept inside the Completion itself, never on the heap.
// Tweens and delayed calls come and go all through a level (a tool flying
// in, a panel bouncing out, a step's next move) and each usually has one of
// these, so making and finishing them must not allocate.
//
// The room is enough for what a level captures: `this`, a few ids or
// handles, a position, or a std::function handed on from a caller. Code that
// wants to capture more than that fails to compile here; capture a pointer
// to the state instead of a copy of it.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace eng::tween {

class Completion {
 public:
  static constexpr size_t kRoom = 96;

  Completion() = default;
  Completion(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Completion> && std::is_invocable_v<std::decay_t<F>&>)
  Completion(F&& f) {  // NOLINT: converts from any callable, as std::function does
    using Stored = std::decay_t<F>;
    static_assert(sizeof(Stored) <= kRoom,
                  "a completion captures too much to keep inline: capture a pointer or a handle instead");
    static_assert(alignof(Stored) <= alignof(std::max_align_t), "a completion needs an unusual alignment");
    static_assert(std::is_nothrow_move_constructible_v<Stored>, "a completion must move without throwing");
    // An empty std::function or a null function pointer is no completion.
    if constexpr (std::is_constructible_v<bool, const Stored&>)
      if (!static_cast<bool>(f)) return;
    ::new (static_cast<void*>(room_)) Stored(std::forward<F>(f));
    ops_ = &kOps<Stored>;
  }

  Completion(Completion&& other) noexcept { take(other); }
  Completion& operator=(Completion&& other) noexcept {
    if (this != &other) {
      reset();
      take(other);
    }
    return *this;
  }
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;
  ~Completion() { reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  void operator()() { ops_->call(room_); }
  void reset() {
    if (!ops_) return;
    ops_->destroy(room_);
    ops_ = nullptr;
  }

 private:
  struct Ops {
    void (*call)(void* self);
    void (*moveTo)(void* self, void* to);  // and destroys self
    void (*destroy)(void* self);
  };
  template <class Stored>
  static constexpr Ops kOps = {
      [](void* self) { (*static_cast<Stored*>(self))(); },
      [](void* self, void* to) {
        ::new (to) Stored(std::move(*static_cast<Stored*>(self)));
        static_cast<Stored*>(self)->~Stored();
      },
      [](void* self) { static_cast<Stored*>(self)->~Stored(); },
  };

  void take(Completion& other) {
    if (!other.ops_) return;
    other.ops_->moveTo(other.room_, room_);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char room_[kRoom];
  const Ops* ops_ = nullptr;
};

}  // namespace eng::tween
