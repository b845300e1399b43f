#pragma once
// Small blocks kept for reuse: what is made and let go again and again in
// play (objects, components and the liveness flags of their handles) takes a
// block that an earlier one gave back, so once play has grown the pool,
// adding a component costs no trip to the heap. Blocks are sorted by size in
// steps of 16 bytes up to kLargest; bigger ones go to the heap as usual.
// Blocks of one size are handed out side by side, in the order taken, and a
// block whose size is a multiple of kCacheLine, up to kLargest, starts on a
// cache line: a type laid out by lines (alignas(kCacheLine)) keeps its hot
// fields on the lines it chose. The pool keeps what it grew until the
// program ends. It has no lock: it is the game thread's, like the world
// that uses it, and in a debug build a call from any other thread (a worker
// dropping the last handle to a component, say) stops the program with a
// message saying so.
#include <cstddef>
#include <memory>

namespace eng::pool {

inline constexpr size_t kLargest = 1024;
inline constexpr size_t kCacheLine = 64;
// The pool grows by regions of this many bytes, the size of a huge page.
inline constexpr size_t kRegionBytes = size_t{2} << 20;

void* take(size_t bytes);
void give(void* block, size_t bytes);  // `bytes` as it was taken
// Makes the calling thread the pool's, as a world does when it is made; the
// first thread to use the pool is its own otherwise. Checked in debug builds.
void ownByThisThread();
// False in the sanitizer build, where every block goes to the heap and back
// so that a read of a freed one is caught.
bool pooling();

// An allocator over the pool, for std::allocate_shared.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  // T may be a pointer (a list of components), and its size is a pointer's.
  // NOLINTBEGIN(bugprone-sizeof-expression)
  T* allocate(size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { give(p, n * sizeof(T)); }
  // NOLINTEND(bugprone-sizeof-expression)
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

// A T held by shared_ptr, its count and itself in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> makeShared(Args&&... args) {
  return std::allocate_shared<T>(Allocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace eng::pool
