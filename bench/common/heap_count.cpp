/*
 * Replaces the global operator new and delete with malloc and free, counting each request and
 * calling the observer, if one is set, on the way.
 */
#include "bench/common/heap_count.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<bench::AllocationObserver> observer{nullptr};
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  if (bench::AllocationObserver observe = observer.load(std::memory_order_relaxed)) observe();
  // malloc(0) may return null, which would look like exhausted memory, so zero bytes are asked for
  // as one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

long heapAllocations() { return allocations; }

void observeAllocations(AllocationObserver observe) { observer.store(observe, std::memory_order_relaxed); }

}  // namespace bench
