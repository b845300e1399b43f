// The allocation counter that the benchmarks and the no-allocation tests
// read: it must see every form of operator new, or a frame that allocates
// through one it misses reads as a frame that allocates nothing.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "bench/common/heap_count.hpp"
#include "engine/core/block_pool.hpp"

namespace {

struct alignas(64) Line {
  unsigned char bytes[64];
};
// Far past what new has to align by itself.
struct alignas(4096) Page {
  unsigned char bytes[4096];
};

long allocationsOf(const std::function<void()>& work) {
  long before = bench::heapAllocations();
  work();
  return bench::heapAllocations() - before;
}

// Each block passes through here, so that the compiler cannot drop a new
// and its delete as a pair that does nothing.
void* volatile escaped = nullptr;
template <class T>
T* kept(T* block) {
  escaped = block;
  return static_cast<T*>(escaped);
}

TEST(HeapCount, EveryFormOfNewCountsOnce) {
  struct Case {
    std::string form;
    std::function<void()> work;
  } cases[] = {
      {"new", [] { delete kept(new int(1)); }},
      {"new[]", [] { delete[] kept(new int[3]); }},
      {"nothrow new", [] { delete kept(new (std::nothrow) int(1)); }},
      {"nothrow new[]", [] { delete[] kept(new (std::nothrow) int[3]); }},
      {"aligned new", [] { delete kept(new Line); }},
      {"aligned new[]", [] { delete[] kept(new Line[3]); }},
      {"aligned nothrow new", [] { delete kept(new (std::nothrow) Line); }},
      {"aligned nothrow new[]", [] { delete[] kept(new (std::nothrow) Line[3]); }},
      {"aligned to a page", [] { delete kept(new Page); }},
      {"operator new, aligned",
       [] { ::operator delete (kept(::operator new (100, std::align_val_t{256})), std::align_val_t{256}); }},
  };
  for (const Case& c : cases) EXPECT_EQ(allocationsOf(c.work), 1) << c.form;
}

TEST(HeapCount, AlignedBlocksAreAlignedAndWritable) {
  Page* page = kept(new Page);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(page) % alignof(Page), 0u);
  page->bytes[0] = page->bytes[4095] = 7;
  EXPECT_EQ(page->bytes[4095], 7);
  delete page;
}

// The pool grows by chunks of operator new, of the aligned form for blocks
// of whole cache lines: a world that grows the pool in play must show it.
// In the sanitizer build every block is a heap block of its own, and
// counted as one.
TEST(HeapCount, ThePoolGrowingIsCounted) {
  constexpr int kBlocks = 16384;  // 16 MiB of the largest blocks, laid out by lines
  std::vector<void*> blocks;
  blocks.reserve(kBlocks);
  long taken = allocationsOf([&] {
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(eng::pool::take(eng::pool::kLargest));
  });
  for (void* b : blocks) eng::pool::give(b, eng::pool::kLargest);
  if (eng::pool::pooling()) {
    EXPECT_GE(taken, 1);
    EXPECT_LE(taken, kBlocks / 32) << "a chunk holds many blocks";
  } else {
    EXPECT_EQ(taken, kBlocks);
  }
}

}  // namespace
