#include "engine/core/block_pool.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng::pool {

namespace {

constexpr size_t kStep = 16;  // the alignment of every block, as operator new's
constexpr size_t kBlocksPerChunk = 32;
// So every chunk is whole cache lines, and starts on one in its region.
static_assert(kStep * kBlocksPerChunk % kCacheLine == 0);
// Blocks are laid out from a cache line, so that a block whose size is a
// whole number of lines starts on one too.
constexpr std::align_val_t kLineAlignment{kCacheLine};
// Chunks are cut from regions the size of a huge page. Past the first few,
// a region is one huge page where the system has them: a world of ten
// thousand objects then walks a few pages instead of hundreds, and the
// processor's page table cache keeps up. The first few are small pages, on
// purpose even where the system would make every such region a huge page
// by itself: a level of a few hundred objects uses a sliver of a region,
// and a huge page would make the whole of it resident. Regions come from
// operator new, in its aligned form, which the allocation counter of the
// tests and benchmarks counts like any other.
constexpr size_t kRegion = kRegionBytes;
constexpr std::align_val_t kRegionAlignment{kRegion};
void adviseOn(void* region, size_t regionsBefore) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr size_t kSmallPagedRegions = 2;
  ::madvise(region, kRegion, regionsBefore < kSmallPagedRegions ? MADV_NOHUGEPAGE : MADV_HUGEPAGE);
#else
  (void)region;
  (void)regionsBefore;
#endif
}

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kLargest / kStep> free{};  // by size class: 16, 32, ... bytes
  std::vector<void*> regions;  // kept, so the blocks stay reachable until the end
  std::byte* next = nullptr;    // the rest of the newest region
  size_t left = 0;
};

// `bytes` a whole number of cache lines, so every chunk starts on one.
std::byte* carve(Pool& p, size_t bytes) {
  if (p.left < bytes) {
    void* region = ::operator new(kRegion, kRegionAlignment);
    adviseOn(region, p.regions.size());
    p.regions.push_back(region);
    p.next = static_cast<std::byte*>(region);
    p.left = kRegion;
  }
  std::byte* chunk = p.next;
  p.next += bytes;
  p.left -= bytes;
  return chunk;
}

Pool& pool() {
  static Pool* p = new Pool;  // never destroyed: a block may be given back during static teardown
  return *p;
}

size_t classOf(size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }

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
  if (bytes > kLargest) return ::operator new(bytes);
  Pool& p = pool();
  size_t k = classOf(bytes);
  if (!p.free[k]) {
    size_t size = (k + 1) * kStep;
    std::byte* chunk = carve(p, size * kBlocksPerChunk);
    for (size_t i = kBlocksPerChunk; i-- > 0;) {
      auto* block = reinterpret_cast<FreeBlock*>(chunk + i * size);
      block->next = p.free[k];
      p.free[k] = block;
    }
  }
  FreeBlock* block = p.free[k];
  p.free[k] = block->next;
  return block;
}

bool pooling() { return kPooled; }

void give(void* block, size_t bytes) {
  if (!block) return;
#if !defined(NDEBUG)
  checkThread("give()");
#endif
  if (bytes == 0) bytes = 1;
  if (!kPooled) return ::operator delete(block, kLineAlignment);
  if (bytes > kLargest) return ::operator delete(block);
  Pool& p = pool();
  size_t k = classOf(bytes);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = p.free[k];
  p.free[k] = b;
}

}  // namespace eng::pool
