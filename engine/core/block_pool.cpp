#include "engine/core/block_pool.hpp"

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory_resource>
#include <new>
#include <thread>

namespace eng::pool {

namespace {

// The standard library's pool, which keeps blocks of one size in chunks of
// their own that grow as more are taken, so that a world's objects, or its
// colliders, lie side by side. Measured on the scale rows against the pool
// of our own it replaces (chunks of 32 blocks of every size, cut in turn
// from huge pages), it was as fast at 1,000 objects, and with overlapping
// colliders 1.13 times as fast at 10,000 and 1.38 times at 40,000. Its
// chunks come from operator new, which the allocation counter of the tests
// and benchmarks counts.
std::pmr::unsynchronized_pool_resource& resource() {
  // Never destroyed: a block may be given back during static teardown.
  static auto* r = new std::pmr::unsynchronized_pool_resource(
      std::pmr::pool_options{.max_blocks_per_chunk = 0, .largest_required_pool_block = kLargest});
  return *r;
}

// A block of whole cache lines starts on one; others as operator new aligns
// (coroutine frames rely on it). The library's pools align a block by its
// size, so a block is asked for in whole steps of that alignment.
struct Request {
  std::size_t bytes, alignment;
};
constexpr Request requestFor(std::size_t bytes) {
  constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  if (bytes % kCacheLine == 0) return {bytes, kCacheLine};
  return {(bytes + kStep - 1) / kStep * kStep, kStep};
}
constexpr std::align_val_t kLineAlignment{kCacheLine};

// The thread the pool belongs to: the first to use it, or to say it owns it.
#if !defined(NDEBUG)
std::atomic<std::thread::id>& owner() {
  static std::atomic<std::thread::id> id{};
  return id;
}

void checkThread(const char* call) {
  std::thread::id here = std::this_thread::get_id(), none{};
  if (owner().compare_exchange_strong(none, here) || none == here) return;
  std::fprintf(stderr,
               "block pool: %s on a thread that does not own the world; the pool has no lock and is the game "
               "thread's alone\n",
               call);
  std::abort();
}
#endif

// The sanitizer build gives every block to the heap and back, so that a read
// of a freed component is still caught there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

}  // namespace

void ownByThisThread() {
#if !defined(NDEBUG)
  checkThread("a world made");
#endif
}

void* take(size_t bytes) {
#if !defined(NDEBUG)
  checkThread("take()");
#endif
  if (bytes == 0) bytes = 1;
  if (!kPooled) return ::operator new(bytes, kLineAlignment);
  Request r = requestFor(bytes);
  return resource().allocate(r.bytes, r.alignment);
}

bool pooling() { return kPooled; }

void give(void* block, size_t bytes) {
  if (!block) return;
#if !defined(NDEBUG)
  checkThread("give()");
#endif
  if (bytes == 0) bytes = 1;
  if (!kPooled) return ::operator delete(block, kLineAlignment);
  Request r = requestFor(bytes);
  resource().deallocate(block, r.bytes, r.alignment);
}

}  // namespace eng::pool
