#include "engine/core/block_pool.hpp"

#include <algorithm>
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
// Chunks of 32 blocks, until a size has had kGrowFrom: then each new chunk
// holds as many as the size has had so far, up to a quarter of a region. A
// world of tens of thousands of objects then has its objects, and its
// colliders, side by side in long runs, which a frame walks in order,
// rather than in runs of 32 between other sizes'; a level of a few hundred
// objects keeps its few small chunks. (The standard library's pool, which
// grows its chunks too, was 1.30 times as fast at 40,000 overlapping
// colliders while ours did not; now ours is as fast or faster on every
// scale row: bench_scale against bench_scale_pmr.) Counts of blocks are
// multiples of kWholeLines, so that every chunk is whole cache lines and
// starts on one in its region.
constexpr size_t kFirstChunk = 32;
constexpr size_t kGrowFrom = 1024;
constexpr size_t kWholeLines = kCacheLine / kStep;
static_assert(kFirstChunk % kWholeLines == 0 && kGrowFrom % kWholeLines == 0);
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
constexpr size_t kLargestChunk = kRegion / 4;  // bytes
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

constexpr size_t kClasses = kLargest / kStep;

struct Pool {
  std::array<FreeBlock*, kClasses> free{};  // by size class: 16, 32, ... bytes
  std::array<size_t, kClasses> carved{};    // blocks each class has had
  std::vector<void*> regions;               // kept, so the blocks stay reachable until the end
  std::byte* next = nullptr;                // the rest of the newest region
  size_t left = 0;
};

// A chunk of `count` blocks of `size` bytes, or of fewer where that many do
// not fit in the rest of the newest region, which is then used up.
std::byte* carve(Pool& p, size_t size, size_t& count) {
  if (size_t fits = p.left / size / kWholeLines * kWholeLines; fits < count && fits > 0) count = fits;
  size_t bytes = size * count;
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
    size_t most = std::max(kFirstChunk, kLargestChunk / size / kWholeLines * kWholeLines);
    size_t count = p.carved[k] < kGrowFrom ? kFirstChunk : std::min(p.carved[k], most);
    std::byte* chunk = carve(p, size, count);
    p.carved[k] += count;
    for (size_t i = count; i-- > 0;) {  // handed out from the chunk's start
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
