// The step's quick way for tweens that are simply playing on: their place
// kept from step to step. Whatever the steps, the positions must be those
// the loop's playhead gives, and a read or a completion later in a step must
// see what was written before it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/tween/timeline.hpp"
#include "engine/tween/tweener.hpp"
#include "tests/engine/tween/fake_world.hpp"

namespace eng::tween {
namespace {

using testing::FakeWorld;

constexpr uint32_t kSponge = 1;
constexpr uint32_t kBucket = 2;

struct LoopCase {
  const char* what;
  int plays;
  Loop loop;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing case by its
// label instead of as raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.what; }

class LoopStepsTest : public ::testing::TestWithParam<LoopCase> {};

// Steps a looping tween and works out the same moment from scratch with playheadAt, so a place
// that drifts from step to step shows up on the step where it goes wrong.
TEST_P(LoopStepsTest, EveryStepLandsWhereThePlayheadSays) {
  const LoopCase& c = GetParam();
  FakeWorld world;
  world.add(kSponge);
  Tweener tweener(world);
  // The tween and playheadAt both get this rounded to float. As a double, 0.3 is a slightly
  // different length, and the play ends would drift apart over many loops.
  constexpr double kDuration = 0.3;
  constexpr float kDistance = 10;
  int completions = 0;
  tweener.move(kSponge, {kDistance, 0, 0}, float(kDuration)).via(Ease::Linear).loops(c.plays, c.loop).onComplete([&] {
    ++completions;
  });
  // Uneven frames, some landing on a play's end exactly, and a pause.
  const std::array<float, 5> dts = {1.f / 60, 0.02f, 0.0125f, 0.05f, 0.15f};
  double played = 0;
  for (int k = 0; k < 1500 && completions == 0; ++k) {
    const bool paused = k >= 700 && k < 720;
    // Only the endless cases get this far: step 700 comes after about 35 s, while nine plays of
    // 0.3 s are over in 2.7 s.
    if (k == 700) tweener.pauseAll(kSponge);
    if (k == 720) tweener.resumeAll(kSponge);
    const float dt = dts[size_t(k) % dts.size()];
    tweener.step(dt);
    // Paused steps add nothing, so the expected place stands still for 20 steps and then goes on
    // from there.
    if (!paused) played += dt;
    const Playhead at = playheadAt(played, float(kDuration), c.plays, c.loop);
    ASSERT_NEAR(world.get(kSponge, Property::Position).x, kDistance * at.progress, 1e-4)
        << "after step " << k << ", " << played << " s played";
    ASSERT_EQ(completions, at.finished ? 1 : 0) << "after step " << k;
  }
  // A finite case must leave the loop by completing, not by running out of steps.
  if (c.plays > 0) {
    EXPECT_EQ(completions, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopStepsTest,
                         ::testing::Values(LoopCase{"once", 1, Loop::Restart},
                                           LoopCase{"restart 7 times", 7, Loop::Restart},
                                           LoopCase{"ping-pong 8 plays", 8, Loop::PingPong},
                                           LoopCase{"ping-pong 9 plays", 9, Loop::PingPong},
                                           LoopCase{"endless restart", kEndless, Loop::Restart},
                                           LoopCase{"endless ping-pong", kEndless, Loop::PingPong}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(SteadyStepTest, ReadsAndCompletionsLaterInAStepSeeWhatWasWrittenBeforeThem) {
  FakeWorld world;
  world.add(kSponge);
  world.add(kBucket);
  Tweener tweener(world);
  tweener.move(kSponge, {10, 0, 0}, 1).via(Ease::Linear).loops(kEndless);
  tweener.moveY(kSponge, 4, 1).via(Ease::Linear);  // newer: keeps x as it finds it
  // A value that no tween here writes, so a completion that did not run cannot pass for one that
  // did.
  Vec3 seen{-1, -1, -1};
  tweener.moveX(kBucket, 1, 0.5f).onComplete([&] { seen = world.get(kSponge, Property::Position); });
  tweener.step(0.25f);
  tweener.step(0.25f);
  // Two steps of 0.25 s bring x to 5 and y to 2. Had moveY read x as the first step left it, x
  // would be back at 2.5.
  EXPECT_EQ(world.get(kSponge, Property::Position), (Vec3{5, 2, 0}));
  EXPECT_EQ(seen, (Vec3{5, 2, 0})) << "the completion ran before this step's values were written";
}

TEST(SteadyStepTest, ManyTweensAllMoveAndAGoneTargetEndsOnlyItsOwn) {
  FakeWorld world;
  Tweener tweener(world);
  constexpr uint32_t kFirst = 100, kCount = 300, kGone = 170;
  std::vector<TweenId> ids;
  for (uint32_t id = kFirst; id < kFirst + kCount; ++id) {
    world.add(id);
    ids.push_back(tweener.move(id, {float(id), 0, 0}, 1).via(Ease::Linear).id());
  }
  // Gets all 300 tweens playing before one target goes away.
  tweener.step(0.5f);
  world.remove(kGone);
  tweener.step(0.25f);
  EXPECT_FALSE(tweener.running(ids[kGone - kFirst]));
  EXPECT_EQ(tweener.size(), size_t(kCount - 1));
  for (uint32_t id = kFirst; id < kFirst + kCount; ++id) {
    if (id == kGone) continue;
    // After 0.75 s object 100 is at 75 and object 399 at 299.25.
    ASSERT_NEAR(world.get(id, Property::Position).x, 0.75f * float(id), 1e-3) << "object " << id;
    ASSERT_TRUE(tweener.running(ids[id - kFirst]));
  }
}

}  // namespace
}  // namespace eng::tween
