#include "bench/common/heap_count.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// Every form of operator new is replaced here, not only the plain one: a
// sanitizer's runtime brings its own array and aligned forms, which would
// not come to ours, and the standard library's would reach the heap without
// passing through them either way.
namespace {

std::atomic<long> allocations{0};
std::atomic<bench::AllocationObserver> observer{nullptr};

// Inlined, so that an observer noting call stacks finds operator new one
// frame above itself, whichever form was called.
[[gnu::always_inline]] inline void count() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (bench::AllocationObserver observe = observer.load(std::memory_order_relaxed)) observe();
}

[[gnu::always_inline]] inline void* plain(std::size_t n) noexcept {
  count();
  return std::malloc(n ? n : 1);
}

[[gnu::always_inline]] inline void* aligned(std::size_t n, std::align_val_t alignment) noexcept {
  count();
  void* p = nullptr;
  // posix_memalign wants at least the alignment of a pointer.
  std::size_t a = std::max(std::size_t(alignment), sizeof(void*));
  return posix_memalign(&p, a, n ? n : 1) == 0 ? p : nullptr;
}

[[gnu::always_inline]] inline void* orThrow(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) { return orThrow(plain(n)); }
void* operator new[](std::size_t n) { return orThrow(plain(n)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return plain(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return plain(n); }
void* operator new(std::size_t n, std::align_val_t a) { return orThrow(aligned(n, a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return orThrow(aligned(n, a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return aligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return aligned(n, a); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace bench {

long heapAllocations() { return allocations.load(std::memory_order_relaxed); }

void observeAllocations(AllocationObserver observe) { observer.store(observe, std::memory_order_relaxed); }

}  // namespace bench
