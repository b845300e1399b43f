// Components and their handles' flags come from a pool of blocks by size:
// what is let go is reused by the next of its size, and a handle to a freed
// component reads empty even when a new one sits in its memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/core/block_pool.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {

TEST(BlockPool, ReusesWhatWasGivenBackBySizeAndKeepsBlocksApart) {
  if (!pool::pooling()) GTEST_SKIP() << "the sanitizer build uses the heap";
  struct Case {
    size_t first, again;
    bool reused;
  } cases[] = {
      {40, 40, true},    // the same size
      {33, 48, true},    // one size class
      {40, 200, false},  // another
  };
  for (const Case& c : cases) {
    void* a = pool::take(c.first);
    pool::give(a, c.first);
    void* b = pool::take(c.again);
    EXPECT_EQ(a == b, c.reused) << c.first << " then " << c.again;
    pool::give(b, c.again);
  }
  // Blocks taken together never overlap, past the first chunk of a size.
  std::vector<unsigned char*> taken;
  for (int i = 0; i < 100; ++i) {
    auto* p = static_cast<unsigned char*>(pool::take(24));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    std::memset(p, i, 24);
    taken.push_back(p);
  }
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(taken[size_t(i)][0], i);
    EXPECT_EQ(taken[size_t(i)][23], i);
    pool::give(taken[size_t(i)], 24);
  }
}

// Types laid out by cache lines (objects, colliders) rely on it, in the
// sanitizer build's heap blocks too.
TEST(BlockPool, BlocksOfWholeCacheLinesStartOnALine) {
  struct Case {
    size_t bytes;
    int count;
  } cases[] = {
      {pool::kCacheLine, 40},  // past the first chunk
      {3 * pool::kCacheLine, 40},
      {5 * pool::kCacheLine, 40},
      {pool::kLargest, 5000},  // many chunks of them
  };
  for (const Case& c : cases) {
    std::vector<unsigned char*> taken;
    for (int i = 0; i < c.count; ++i) {
      taken.push_back(static_cast<unsigned char*>(pool::take(c.bytes)));
      EXPECT_EQ(reinterpret_cast<uintptr_t>(taken.back()) % pool::kCacheLine, 0u) << c.bytes << " bytes, block " << i;
      taken.back()[0] = taken.back()[c.bytes - 1] = static_cast<unsigned char>(i);
    }
    for (int i = 0; i < c.count; ++i) {  // none overlaps another
      EXPECT_EQ(taken[size_t(i)][0], static_cast<unsigned char>(i)) << c.bytes << " bytes, block " << i;
      EXPECT_EQ(taken[size_t(i)][c.bytes - 1], static_cast<unsigned char>(i)) << c.bytes << " bytes, block " << i;
    }
    for (unsigned char* block : taken) pool::give(block, c.bytes);
  }
  registerEngineTypes();
  World world;
  Object& o = world.create("Crate");
  auto* box = o.add<BoxCollider>();
  EXPECT_EQ(reinterpret_cast<uintptr_t>(&o) % pool::kCacheLine, 0u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(box) % pool::kCacheLine, 0u);
}

TEST(BlockPool, AHandleToAFreedComponentStaysEmptyWhenANewOneTakesItsPlace) {
  registerEngineTypes();
  World world;
  Object& o = world.create("Lamp");
  Sprite* first = o.add<Sprite>();
  Ref<Sprite> handle = first;
  first->destroy();
  world.frame(1.0 / 60);  // freed at the end of the frame
  Sprite* second = o.add<Sprite>();
  if (pool::pooling()) {
    EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first)) << "its memory is reused";
  }
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(Ref<Sprite>(second).get(), second);
  EXPECT_EQ(o.get<Sprite>(), second);
}

// The pool has no lock. A worker thread that frees a component, or drops
// the last handle to one, would corrupt it: a debug build stops at once.
TEST(BlockPoolDeathTest, ACallFromAThreadThatDoesNotOwnTheWorldStopsADebugBuild) {
#if defined(NDEBUG)
  GTEST_SKIP() << "checked in debug builds only";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  World world;  // this thread's
  pool::give(pool::take(48), 48);
  EXPECT_DEATH(std::thread([] { pool::give(pool::take(48), 48); }).join(),
               "block pool: take\\(\\) on a thread that does not own the world");
  EXPECT_DEATH(std::thread([] { World elsewhere; }).join(), "block pool: a world made on a thread that does not own");
#endif
}

}  // namespace
}  // namespace eng
