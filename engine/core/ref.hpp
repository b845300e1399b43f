#pragma once
// Weak handles. Every object and component owns a small liveness flag; a
// handle holds the flag, so it reads empty the moment its target is
// destroyed and never dangles, even after the target is freed.
#include <memory>

namespace eng {

struct Liveness {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : ptr_(target), life_(target ? target->liveness() : nullptr) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const Liveness> life_;
};

}  // namespace eng
