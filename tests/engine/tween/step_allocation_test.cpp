// Stepping must not touch the heap once tweens exist: a frame that allocates
// for every tween would stutter on phones with thousands of sparkles.
#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/tweener.hpp"
#include "bench/common/heap_count.hpp"
#include "tests/engine/tween/fake_world.hpp"

namespace eng::tween {
namespace {

TEST(TweenerAllocations, SteppingRunningTweensAllocatesNothing) {
  testing::FakeWorld world;
  Tweener tweener(world);
  for (uint32_t id = 1; id <= 500; ++id) {
    world.add(id);
    tweener.move(id, {1, 2, 3}, 1).via(Ease::InOutBack).loops(kEndless, Loop::PingPong);
    tweener.moveY(id, 4, 0.5f).delay(0.25f);  // waits, starts, finishes, gets cleared
    tweener.jump(id, {0, 0, 5}, 1, 3, 0.75f, true);
    tweener.rotate(id, 720, 2);
    tweener.fade(id, 0, 360).speedBased().via(Ease::InOutFlash);
    // A callback too big to store inline; it is made here, not while stepping.
    const double payload[8] = {};
    tweener.scale(id, {2, 2, 2}, 10).onComplete([payload] { (void)payload; });
  }
  tweener.pauseAll(7);
  tweener.step(1.f / 60);

  const long before = bench::heapAllocations();
  for (int frame = 0; frame < 120; ++frame) tweener.step(1.f / 60);
  const long during = bench::heapAllocations() - before;

  EXPECT_EQ(during, 0);
  EXPECT_LT(tweener.size(), 3000u) << "the short tweens should have finished meanwhile";
}

// Levels make a tween with a completion for nearly every move, and the
// completions make the next ones: once the pools have grown, none of that
// may touch the heap.
TEST(TweenerAllocations, MakingAndFinishingTweensWithCompletionsAllocatesNothingOnceGrown) {
  testing::FakeWorld world;
  Tweener tweener(world);
  constexpr uint32_t kTools = 40;
  for (uint32_t id = 1; id <= kTools; ++id) world.add(id);
  int finished = 0;
  // A chain per tool, as a level sends a tool in and then away: each
  // completion captures a little state and makes the next tween.
  std::function<void(uint32_t, int)> chain = [&](uint32_t id, int left) {
    const double payload[4] = {1, 2, 3, 4};
    tweener.move(id, {float(left), 0, 0}, 0.25f).onComplete([&chain, &finished, id, left, payload] {
      ++finished;
      if (left > 0 && payload[0] > 0) chain(id, left - 1);
    });
  };
  auto round = [&] {
    for (uint32_t id = 1; id <= kTools; ++id) chain(id, 3);
    for (int frame = 0; frame < 60 && tweener.size() > 0; ++frame) tweener.step(1.f / 60);
  };
  round();  // the pools grow
  ASSERT_EQ(tweener.size(), 0u);
  ASSERT_EQ(finished, int(kTools) * 4);

  const long before = bench::heapAllocations();
  round();
  EXPECT_EQ(bench::heapAllocations() - before, 0);
  EXPECT_EQ(finished, int(kTools) * 8);
}

}  // namespace
}  // namespace eng::tween
