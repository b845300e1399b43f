// Completions are kept inline in a pool the Tweener reuses: what they hold
// must be let go when the tween ends, however it ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/tween/tweener.hpp"
#include "tests/engine/tween/fake_world.hpp"

namespace eng::tween {
namespace {

constexpr uint32_t kSponge = 1;

TEST(CompletionTest, WhatACompletionHoldsIsLetGoWhenItsTweenEnds) {
  testing::FakeWorld world;
  world.add(kSponge);
  Tweener tweener(world);
  auto finished = std::make_shared<int>(0);
  auto stopped = std::make_shared<int>(0);
  auto gone = std::make_shared<int>(0);
  tweener.moveX(kSponge, 1, 0.5f).onComplete([finished] { ++*finished; });
  const TweenId stop = tweener.scale(kSponge, {2, 2, 2}, 5).onComplete([stopped] { ++*stopped; }).id();
  tweener.fade(kSponge, 0, 5).delay(1).onComplete([gone] { ++*gone; });
  EXPECT_EQ(finished.use_count(), 2);

  tweener.step(0.5f);
  tweener.stop(stop);
  EXPECT_EQ(*finished, 1);
  EXPECT_EQ(finished.use_count(), 1) << "a completion that ran is kept";
  EXPECT_EQ(stopped.use_count(), 1) << "a stopped tween's completion is kept";

  world.remove(kSponge);
  tweener.step(1);
  EXPECT_EQ(*gone, 0);
  EXPECT_EQ(gone.use_count(), 1) << "the completion of a tween whose target went is kept";
  EXPECT_EQ(*stopped, 0);
}

TEST(CompletionTest, AnEmptyCallbackIsNoCompletion) {
  testing::FakeWorld world;
  world.add(kSponge);
  Tweener tweener(world);
  int later = 0;
  tweener.moveX(kSponge, 1, 0.5f).onComplete(std::function<void()>{});
  tweener.moveX(kSponge, 2, 1).onComplete(nullptr);
  tweener.moveX(kSponge, 3, 1).onComplete([&] { ++later; });  // may reuse a slot freed above
  tweener.step(0.5f);
  tweener.step(0.5f);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(tweener.size(), 0u);
}

}  // namespace
}  // namespace eng::tween
