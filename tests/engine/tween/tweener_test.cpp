/*
 * Makes tweens on a fake world, steps them by hand and checks the property values, completions and
 * write counts that result. A test calls a method such as moveX, which returns a builder for
 * easing, delay, loops and completion; nothing reaches the world until step is called. The
 * fixture's world and tweener are shared by a test's helpers and callbacks, and the parameterised
 * suites build on the same fixture. Most step lengths are binary fractions such as 0.25, so that
 * their sums are exact and a tween ends on the step the test names.
 */
#include "engine/tween/tweener.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/tween/fake_world.hpp"

namespace eng::tween {
namespace {

using testing::FakeWorld;

constexpr uint32_t kSponge = 1;
constexpr uint32_t kBucket = 2;

// Gives each test its own world with two objects, present before any tween can target them.
class TweenerTest : public ::testing::Test {
 protected:
  TweenerTest() {
    world.add(kSponge);
    world.add(kBucket);
  }
  void steps(int count, float dt) {
    for (int i = 0; i < count; ++i) tweener.step(dt);
  }
  Vec3 position(uint32_t id) const { return world.get(id, Property::Position); }

  // Must stay above tweener, which is built from it: members are initialised in declaration order
  // and destroyed in reverse.
  FakeWorld world;
  Tweener tweener{world};
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenerTest, EachStepAfterCreationAdvancesByItsDt) {
  tweener.move(kSponge, {8, 0, 0}, 1).via(Ease::Linear);
  EXPECT_EQ(world.writes(kSponge), 0) << "nothing moves before the first step";
  // A quarter of a second covers a quarter of 8 units, so x is 2, 4 and 6.
  for (int k = 1; k <= 3; ++k) {
    tweener.step(0.25f);
    EXPECT_NEAR(position(kSponge).x, 2.f * k, 1e-5) << "after step " << k;
  }
}

TEST_F(TweenerTest, SixtyStepsOfASixtiethFinishOneSecondOnTheLastStep) {
  int completions = 0;
  tweener.move(kSponge, {60, 0, 0}, 1).via(Ease::Linear).onComplete([&] { ++completions; });
  steps(59, 1.f / 60);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(position(kSponge).x, 59, 1e-3);
  tweener.step(1.f / 60);
  EXPECT_EQ(completions, 1);
  // Compared exactly: the last step has to land on the end value itself, not on a sum of sixty
  // rounded steps.
  EXPECT_EQ(position(kSponge).x, 60);
  EXPECT_EQ(tweener.size(), 0u);
}

TEST_F(TweenerTest, TweensMadeAfterBeginFrameWaitForTheNextFrame) {
  tweener.move(kSponge, {8, 0, 0}, 1).via(Ease::Linear);  // made before the frame
  // Tweens made from here on sit out the coming step. Without a beginFrame call, a new tween takes
  // part in the very next step, as the tests above show.
  tweener.beginFrame();
  tweener.move(kBucket, {8, 0, 0}, 1).via(Ease::Linear);  // made during it
  tweener.step(0.25f);
  EXPECT_NEAR(position(kSponge).x, 2, 1e-5);
  EXPECT_EQ(world.writes(kBucket), 0);
  // This second call lets the bucket's tween in. It starts from 0 and moves 2 units, with no
  // catching up for the step it missed.
  tweener.beginFrame();
  tweener.step(0.25f);
  EXPECT_NEAR(position(kSponge).x, 4, 1e-5);
  EXPECT_NEAR(position(kBucket).x, 2, 1e-5);
}

TEST_F(TweenerTest, ZeroDurationLandsAndCompletesOnTheFirstStep) {
  bool done = false;
  tweener.scale(kSponge, {2, 3, 4}, 0).onComplete([&] { done = true; });
  // Even with no duration the completion waits for a step; it does not run inside onComplete.
  EXPECT_FALSE(done);
  tweener.step(0.016f);
  EXPECT_TRUE(done);
  EXPECT_EQ(world.get(kSponge, Property::Scale), (Vec3{2, 3, 4}));
}

TEST_F(TweenerTest, NamesNoEasingMeansOutQuad) {
  tweener.move(kSponge, {1, 0, 0}, 1);
  tweener.step(0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; a linear tween would be at 0.5.
  EXPECT_NEAR(position(kSponge).x, 0.75f, 1e-6);
}

TEST_F(TweenerTest, DelayReadsTheStartValueWhenItIsOver) {
  tweener.move(kSponge, {10, 0, 0}, 1).via(Ease::Linear).delay(0.5f);
  tweener.step(0.25f);
  EXPECT_EQ(world.writes(kSponge), 0) << "a waiting tween leaves its target alone";
  world.set(kSponge, Property::Position, {4, 1, 0});  // the player dragged it meanwhile
  tweener.step(0.25f);
  // The delay ends exactly on this step, so the tween starts with no time played and the dragged
  // position stands.
  expectNear(position(kSponge), {4, 1, 0});
  tweener.step(0.5f);
  // Halfway from the dragged {4, 1, 0} to {10, 0, 0}. A start value read at creation would give
  // {5, 0, 0}.
  expectNear(position(kSponge), {7, 0.5f, 0});
}

TEST_F(TweenerTest, DelayLeftoverCountsTowardsThePlay) {
  tweener.moveX(kSponge, 10, 1).via(Ease::Linear).delay(0.3f);
  tweener.step(0.5f);  // 0.2 s of it past the delay
  EXPECT_NEAR(position(kSponge).x, 2, 1e-5);
}

// One kind of tween with the start value that fixes its distance. The number passed as duration
// inside make becomes a speed, because the test calls speedBased on the builder it returns.
struct SpeedCase {
  const char* what;
  Property property;
  Vec3 start;
  std::function<Tweener::Builder(Tweener&)> make;
  double seconds;  // distance over speed
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.what; }

// TweenerTest is a plain fixture, so WithParamInterface is mixed in to supply GetParam.
class SpeedBasedTest : public TweenerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedBasedTest, DurationIsDistanceOverSpeed) {
  const SpeedCase& c = GetParam();
  // Has to come before the first step, since the distance is measured from the value found when
  // the tween starts.
  world.set(kSponge, c.property, c.start);
  bool done = false;
  c.make(tweener).speedBased().onComplete([&] { done = true; });
  constexpr float kDt = 0.125f;
  // Each case's seconds is a whole multiple of 0.125, so the cast drops nothing: 1.5 s gives 12
  // steps. The tween must still run after 11 and be done after the 12th.
  const int stepsNeeded = static_cast<int>(c.seconds / kDt);
  steps(stepsNeeded - 1, kDt);
  EXPECT_FALSE(done) << c.what;
  tweener.step(kDt);
  EXPECT_TRUE(done) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpeedBasedTest,
    ::testing::Values(
        SpeedCase{"move 5 units at 5/s",
                  Property::Position,
                  {0, 0, 0},
                  [](Tweener& t) {
                    // The distance is the straight length sqrt(9 + 16) = 5, not the sum of the
                    // axes, 7.
                    return t.move(kSponge, {3, 4, 0}, 5);
                  },
                  1},
        SpeedCase{"moveX ignores the y it does not drive",
                  Property::Position,
                  {1, 7, 0},
                  [](Tweener& t) { return t.moveX(kSponge, 5, 2); },
                  2},
        SpeedCase{"local moveY",
                  Property::LocalPosition,
                  {9, -2, 0},
                  [](Tweener& t) { return t.moveY(kSponge, 1, 1.5f, true); },
                  2},
        SpeedCase{"rotate in degrees per second",
                  Property::Rotation,
                  {0, 0, 0},
                  [](Tweener& t) { return t.rotate(kSponge, 2160, 720); },
                  3},
        SpeedCase{"fade", Property::Alpha, {1, 0, 0}, [](Tweener& t) { return t.fade(kSponge, 0.5f, 0.25f); }, 2},
        SpeedCase{"jump measures the straight line",
                  Property::Position,
                  {0, 0, 0},
                  [](Tweener& t) {
                    // Height 3 and the two hops add nothing to the distance: 6 units at 4/s take
                    // 1.5 s.
                    return t.jump(kSponge, {0, 0, 6}, 3, 2, 4);
                  },
                  1.5}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TweenerTest, SpeedBasedDurationUsesTheDistanceWhenTheDelayEnds) {
  bool done = false;
  tweener.move(kSponge, {10, 0, 0}, 5).speedBased().delay(1).onComplete([&] { done = true; });
  tweener.step(0.5f);
  world.set(kSponge, Property::Position, {5, 0, 0});  // half the way gone already
  tweener.step(0.5f);                                 // starts: 5 units at 5/s
  // The remaining 5 units take 1 s, which is eight steps of 0.125. Measured from the old start, 10
  // units would take 2 s.
  steps(7, 0.125f);
  EXPECT_FALSE(done);
  tweener.step(0.125f);
  EXPECT_TRUE(done);
}

TEST_F(TweenerTest, RestartReplaysFromTheStartValueAndCompletesOnce) {
  int completions = 0;
  tweener.moveX(kSponge, 2, 1).via(Ease::Linear).loops(3).onComplete([&] { ++completions; });
  // At 1 s and 2 s the value is already 0, the start of the next play, and not 2. Only the last
  // play rests on its end.
  const float expected[] = {0.5f, 1, 1.5f, 0, 0.5f, 1, 1.5f, 0, 0.5f, 1, 1.5f, 2};
  for (float x : expected) {
    tweener.step(0.25f);
    EXPECT_NEAR(position(kSponge).x, x, 1e-5);
  }
  EXPECT_EQ(completions, 1);
  // Stepping on past the end must not run the completion again.
  steps(8, 0.25f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, LoopTimeCarriesOverUnevenSteps) {
  tweener.moveX(kSponge, 10, 1).via(Ease::Linear).loops(kEndless);
  steps(2, 0.7f);
  // 1.4 s is 0.4 s into the second play. If the time past an end were dropped, x would be 0 here.
  EXPECT_NEAR(position(kSponge).x, 4, 1e-4);
  steps(10, 0.7f);  // 8.4 s in all
  EXPECT_NEAR(position(kSponge).x, 4, 1e-4);
}

TEST_F(TweenerTest, PingPongMirrorsTheEasingOnTheWayBack) {
  bool done = false;
  tweener.moveX(kSponge, 1, 1).via(Ease::InCubic).loops(2, Loop::PingPong).onComplete([&] { done = true; });
  tweener.step(0.25f);
  EXPECT_NEAR(position(kSponge).x, evaluate(Ease::InCubic, 0.25f), 1e-6);
  tweener.step(1);  // 0.25 s into the way back
  // The way back retraces the same curve: 0.25 s into it the easing is read at 0.75, giving about
  // 0.42. Easing the way back afresh would give 1 - 0.25^3, about 0.98.
  EXPECT_NEAR(position(kSponge).x, evaluate(Ease::InCubic, 0.75f), 1e-6);
  EXPECT_FALSE(done);
  tweener.step(0.75f);
  EXPECT_TRUE(done);
  EXPECT_EQ(position(kSponge).x, 0);
}

TEST_F(TweenerTest, EndlessLoopsNeverComplete) {
  bool done = false;
  const TweenId id =
      tweener.fade(kSponge, 0, 0.5f).loops(kEndless, Loop::PingPong).onComplete([&] { done = true; }).id();
  // 20 s in all, or 40 plays of half a second.
  steps(400, 0.05f);
  EXPECT_FALSE(done);
  EXPECT_TRUE(tweener.running(id));
}

TEST_F(TweenerTest, StoppedTweensRunNoCompletionAndStayPut) {
  bool done = false;
  // The builder is kept so that it can be used again after its tween has been stopped.
  auto builder = tweener.moveX(kSponge, 10, 1).via(Ease::Linear).onComplete([&] { done = true; });
  tweener.step(0.5f);
  tweener.stop(builder.id());
  EXPECT_FALSE(tweener.running(builder.id()));
  EXPECT_EQ(tweener.size(), 0u);
  steps(4, 0.5f);
  EXPECT_FALSE(done);
  EXPECT_NEAR(position(kSponge).x, 5, 1e-5);
  builder.via(Ease::OutBack).delay(1).loops(3);  // configuring a stopped tween is harmless
  tweener.step(1);
  EXPECT_NEAR(position(kSponge).x, 5, 1e-5);
}

TEST_F(TweenerTest, StopAllStopsOnlyThatTarget) {
  int spongeDone = 0, bucketDone = 0;
  tweener.moveX(kSponge, 1, 1).onComplete([&] { ++spongeDone; });
  tweener.fade(kSponge, 0, 1).onComplete([&] { ++spongeDone; });
  tweener.moveX(kBucket, 1, 1).onComplete([&] { ++bucketDone; });
  tweener.step(0.5f);
  tweener.stopAll(kSponge);
  // The stopped tweens leave the count at once, without waiting for a step.
  EXPECT_EQ(tweener.size(), 1u);
  steps(2, 0.5f);
  EXPECT_EQ(spongeDone, 0);
  EXPECT_EQ(bucketDone, 1);
}

TEST_F(TweenerTest, ACompletionCanStopATweenDueInTheSameStep) {
  bool bucketDone = false;
  // Declared ahead of the first tween because that tween's completion captures it by reference,
  // while the id is known only once the second tween is made.
  TweenId bucketTween = kNoTween;
  tweener.moveX(kSponge, 1, 1).onComplete([&] { tweener.stop(bucketTween); });
  bucketTween = tweener.moveX(kBucket, 1, 1).onComplete([&] { bucketDone = true; }).id();
  // Both tweens end in this step. The sponge's was made first and completes first, so its stop
  // must still prevent the bucket's completion.
  tweener.step(1);
  EXPECT_FALSE(bucketDone);
  EXPECT_EQ(tweener.size(), 0u);
}

TEST_F(TweenerTest, ACompletionThatDestroysItsTargetDropsTheOtherTweensSilently) {
  bool fadeDone = false;
  tweener.moveX(kSponge, 1, 1).onComplete([&] { world.remove(kSponge); });
  const TweenId fade = tweener.fade(kSponge, 0, 2).onComplete([&] { fadeDone = true; }).id();
  tweener.moveX(kBucket, 1, 2);
  tweener.step(1);
  // The fade had a second left, yet it is gone by the end of the step in which its target was
  // destroyed.
  EXPECT_FALSE(tweener.running(fade));
  EXPECT_EQ(tweener.size(), 1u);
  steps(2, 1);
  EXPECT_FALSE(fadeDone);
}

TEST_F(TweenerTest, ATargetRemovedByTheGameDropsItsTweensWithoutCompletion) {
  bool done = false;
  tweener.move(kSponge, {1, 1, 1}, 1).delay(0.5f).onComplete([&] { done = true; });
  tweener.scale(kSponge, {2, 2, 2}, 1).onComplete([&] { done = true; });
  tweener.step(0.25f);
  world.remove(kSponge);  // gone while one tween still waits on its delay
  // Long enough for both tweens to have finished had the target stayed, the delayed one at 1.5 s.
  steps(8, 0.25f);
  EXPECT_FALSE(done);
  EXPECT_EQ(tweener.size(), 0u);
}

TEST_F(TweenerTest, TweenStartedByACompletionWaitsForTheNextStep) {
  TweenId follow = kNoTween;
  tweener.moveX(kSponge, 1, 1).via(Ease::Linear).onComplete([&] {
    follow = tweener.moveY(kSponge, 10, 1).via(Ease::Linear).id();
  });
  tweener.step(1);
  EXPECT_TRUE(tweener.running(follow));
  // Had the new tween joined the step that made it, a dt of 1 would have carried y all the way to
  // 10.
  expectNear(position(kSponge), {1, 0, 0});
  tweener.step(0.5f);
  expectNear(position(kSponge), {1, 5, 0});
  tweener.step(0.5f);
  expectNear(position(kSponge), {1, 10, 0});
  EXPECT_FALSE(tweener.running(follow));
}

TEST_F(TweenerTest, CompletionsMayStartManyTweensWhileTheStepRuns) {
  // Enough new tweens to make the tweener grow its storage mid-step.
  constexpr int kCrumbs = 200;
  tweener.moveX(kSponge, 1, 0.5f).onComplete([&] {
    for (uint32_t id = 100; id < 100 + kCrumbs; ++id) {
      world.add(id);
      // The id is captured by value because the loop variable is gone when the completion runs.
      tweener.moveY(id, -1, 0.5f).via(Ease::Linear).onComplete([this, id] { world.remove(id); });
    }
  });
  tweener.step(0.5f);
  EXPECT_EQ(tweener.size(), static_cast<size_t>(kCrumbs));
  tweener.step(0.25f);
  // Looks at the last tween made, the one added after the most growth: half of its 0.5 s takes y
  // halfway to -1.
  EXPECT_NEAR(position(100 + kCrumbs - 1).y, -0.5f, 1e-6);
  tweener.step(0.25f);
  EXPECT_EQ(tweener.size(), 0u);
}

TEST_F(TweenerTest, CompletionRelaunchingOnItsOwnTargetChains) {
  int hops = 0;
  // Captures itself and the counter by reference, so both must outlive the steps below. Each hop
  // reads the position its predecessor landed on, giving ends of 1, 2 and 3.
  std::function<void()> hop = [&] {
    if (++hops < 3) tweener.moveX(kSponge, position(kSponge).x + 1, 0.5f).onComplete(hop);
  };
  tweener.moveX(kSponge, 1, 0.5f).onComplete(hop);
  // Three steps do the hops; the others check that the chain really stops.
  steps(10, 0.5f);
  EXPECT_EQ(hops, 3);
  EXPECT_EQ(position(kSponge).x, 3);
}

TEST_F(TweenerTest, ACompletionThatStepsTheTweenerIsCaught) {
  // The inner step would add a whole second to each tween if it were carried out.
  tweener.moveX(kSponge, 1, 0.5f).onComplete([&] { tweener.step(1); });
  tweener.moveX(kBucket, 1, 2).via(Ease::Linear);
  // Debug builds stop on the spot; release builds ignore the inner step.
  EXPECT_DEBUG_DEATH(tweener.step(0.5f), "completion");
#ifdef NDEBUG
  // Checked only with NDEBUG, where the macro runs the statement in this process. In debug builds
  // it runs in a child process and this tweener is never stepped. The outer step gives 0.5 / 2 =
  // 0.25; counting the inner one as well would give 0.75.
  EXPECT_NEAR(position(kBucket).x, 0.25f, 1e-6);
#endif
}

TEST_F(TweenerTest, JumpPeaksAtHeightAboveTheLineAndLandsOnTheEnd) {
  bool done = false;
  tweener.jump(kSponge, {4, 2, 8}, 3, 2, 1).via(Ease::Linear).onComplete([&] { done = true; });
  struct Sample {
    float atTime;
    Vec3 expected;
  };
  // Expected y is the straight line's height, 2 * time, plus a parabola of 3 over each half
  // second. At 0.625 s the second hop is a quarter done, so the arc adds 3 * 4 * 0.25 * 0.75 =
  // 2.25.
  const Sample samples[] = {
      {0.25f, {1, 0.5f + 3, 2}},  // apex of the first hop
      {0.5f, {2, 1, 4}},          // touches down between hops
      {0.625f, {2.5f, 1.25f + 3 * 0.75f, 5}},
      {0.75f, {3, 1.5f + 3, 6}},  // apex of the second hop
  };
  float time = 0;
  for (const Sample& s : samples) {
    // Steps by the difference, so that the total time played equals the sample's time.
    tweener.step(s.atTime - time);
    time = s.atTime;
    expectNear(position(kSponge), s.expected);
  }
  tweener.step(1 - time);
  EXPECT_TRUE(done);
  EXPECT_EQ(position(kSponge), (Vec3{4, 2, 8}));
}

TEST_F(TweenerTest, LocalJumpMovesTheLocalPositionOnly) {
  tweener.jump(kSponge, {2, 0, 0}, 1, 1, 1, true).via(Ease::Linear);
  tweener.step(0.5f);
  // Midway through its single hop: half of 2 along x, and the full height of 1.
  expectNear(world.get(kSponge, Property::LocalPosition), {1, 1, 0});
  EXPECT_EQ(position(kSponge), (Vec3{}));
}

// One single-axis tween, or a pair of them, and the value the whole property must hold after one
// second.
struct AxisCase {
  const char* what;
  Property property;
  std::function<void(Tweener&)> make;
  Vec3 end;  // with the undriven components as the game set them mid-way
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.what; }

class OneAxisTest : public TweenerTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(OneAxisTest, LeavesTheOtherComponentsToTheGame) {
  const AxisCase& c = GetParam();
  world.set(kSponge, c.property, {1, 1, 1});
  c.make(tweener);
  tweener.step(0.5f);
  Vec3 nudged = world.get(kSponge, c.property);
  // The undriven components must keep this nudge, 1 + 10 = 11, while the driven one must ignore it
  // and still end on its target.
  nudged = nudged + Vec3{10, 10, 10};  // the game moves every component
  world.set(kSponge, c.property, nudged);
  tweener.step(0.5f);
  EXPECT_EQ(world.get(kSponge, c.property), c.end) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Axes, OneAxisTest,
    ::testing::Values(
        AxisCase{"moveX", Property::Position, [](Tweener& t) { t.moveX(kSponge, 5, 1); }, {5, 11, 11}},
        AxisCase{"moveY", Property::Position, [](Tweener& t) { t.moveY(kSponge, 5, 1); }, {11, 5, 11}},
        AxisCase{"local moveX", Property::LocalPosition, [](Tweener& t) { t.moveX(kSponge, 5, 1, true); }, {5, 11, 11}},
        AxisCase{"scaleX", Property::Scale, [](Tweener& t) { t.scaleX(kSponge, 5, 1); }, {5, 11, 11}},
        AxisCase{"scaleY", Property::Scale, [](Tweener& t) { t.scaleY(kSponge, 5, 1); }, {11, 5, 11}},
        AxisCase{"moveX and moveY together",
                 Property::Position,
                 [](Tweener& t) {
                   // Two tweens share one property here, so each must write back the other's
                   // component as it finds it. A stale copy would undo the other's move.
                   t.moveX(kSponge, 5, 1);
                   t.moveY(kSponge, -5, 1);
                 },
                 {5, -5, 11}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TweenerTest, PauseKeepsProgressAndWritesNothing) {
  bool done = false;
  const TweenId id = tweener.moveX(kSponge, 10, 1).via(Ease::Linear).onComplete([&] { done = true; }).id();
  tweener.step(0.5f);
  EXPECT_TRUE(tweener.playing(id));
  tweener.pauseAll(kSponge);
  EXPECT_TRUE(tweener.running(id)) << "a paused tween still runs";
  EXPECT_FALSE(tweener.playing(id)) << "but does not play";
  // Taken before the test's own set, which must not raise it: the count stands for the tweener's
  // writes.
  const int writes = world.writes(kSponge);
  world.set(kSponge, Property::Position, {3, 0, 0});
  steps(10, 0.5f);
  EXPECT_EQ(world.writes(kSponge), writes);
  EXPECT_EQ(position(kSponge).x, 3);
  EXPECT_FALSE(done);
  tweener.resumeAll(kSponge);
  EXPECT_TRUE(tweener.playing(id));
  tweener.step(0.25f);  // picks up at 0.75 s, on the curve from the original start
  // Three quarters of the way from 0 to 10. Starting again from the 3 set during the pause would
  // give 3 + 7 * 0.75 = 8.25.
  EXPECT_NEAR(position(kSponge).x, 7.5f, 1e-5);
  tweener.step(0.25f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(tweener.playing(id)) << "an ended tween plays no more";
}

TEST_F(TweenerTest, PauseAllSparesTweensMadeAfterIt) {
  const TweenId before = tweener.moveX(kSponge, 10, 1).via(Ease::Linear).id();
  // Pauses the tweens that exist now rather than the target itself, so the fade made next plays as
  // usual.
  tweener.pauseAll(kSponge);
  tweener.fade(kSponge, 0, 1).via(Ease::Linear);
  tweener.moveX(kBucket, 10, 1).via(Ease::Linear);
  tweener.step(0.5f);
  EXPECT_EQ(position(kSponge).x, 0);
  EXPECT_NEAR(world.get(kSponge, Property::Alpha).x, 0.5f, 1e-6);
  EXPECT_NEAR(position(kBucket).x, 5, 1e-5);
  EXPECT_TRUE(tweener.running(before));
}

TEST_F(TweenerTest, OneTweenPausesAndResumesAlone) {
  const TweenId moving = tweener.moveX(kSponge, 10, 1).via(Ease::Linear).id();
  tweener.fade(kSponge, 0, 1).via(Ease::Linear);
  tweener.pause(moving);
  tweener.step(0.5f);
  EXPECT_EQ(position(kSponge).x, 0);
  EXPECT_NEAR(world.get(kSponge, Property::Alpha).x, 0.5f, 1e-6);
  tweener.resume(moving);
  tweener.step(0.25f);
  // Only the 0.25 s after resuming counts; the half second spent paused is not made up.
  EXPECT_NEAR(position(kSponge).x, 2.5f, 1e-5);
}

TEST_F(TweenerTest, PausingDuringTheDelayHoldsTheDelay) {
  tweener.moveX(kSponge, 10, 1).via(Ease::Linear).delay(1);
  tweener.step(0.5f);
  tweener.pauseAll(kSponge);
  // Far longer than delay and play together; if the delay ran on during the pause, x would end at
  // 10.
  tweener.step(5);
  tweener.resumeAll(kSponge);
  tweener.step(0.75f);  // 0.25 s past the delay
  EXPECT_NEAR(position(kSponge).x, 2.5f, 1e-5);
}

TEST_F(TweenerTest, RotationTakesAnglesLiterally) {
  tweener.rotate(kSponge, 2160, 6).via(Ease::Linear);
  tweener.rotate(kBucket, -90, 1, true).via(Ease::Linear);
  // One full turn per second, with angles counted on past 360 instead of wrapping. Likewise -90
  // below must stay -90 and not turn into 270.
  const float expected[] = {360, 720, 1080, 1440, 1800, 2160};
  for (float angle : expected) {
    tweener.step(1);
    EXPECT_NEAR(world.get(kSponge, Property::Rotation).x, angle, 1e-3);
  }
  EXPECT_EQ(world.get(kBucket, Property::LocalRotation).x, -90);
  EXPECT_EQ(world.get(kBucket, Property::Rotation).x, 0);
}

TEST_F(TweenerTest, FlashFadeWithAnEvenCountEndsWhereItStarted) {
  tweener.fade(kSponge, 0, 1).via(Ease::Flash).flashes(4);
  tweener.step(0.25f);
  EXPECT_NEAR(world.get(kSponge, Property::Alpha).x, 0, 1e-6);
  tweener.step(0.75f);
  // The final step must put the end of the easing in place, which for an even count is the start
  // value 1, and not simply write the target value 0.
  EXPECT_EQ(world.get(kSponge, Property::Alpha).x, 1);
}

TEST_F(TweenerTest, NewerTweenOnAPropertyWinsEvenAfterOthersAreCleared) {
  // These are made first, so clearing them shifts what comes after; the two moves must keep their
  // order through that.
  for (uint32_t id = 10; id < 20; ++id) {
    world.add(id);
    tweener.fade(id, 0, 0.25f);
  }
  tweener.moveX(kSponge, 10, 2);
  tweener.moveX(kSponge, -10, 1);
  tweener.step(0.25f);  // the fades finish and are cleared away
  steps(3, 0.25f);      // the newer, shorter move is done
  // Both moves write x in this step and the newer must write last. The older one, halfway through
  // its 2 s, would leave 7.5.
  EXPECT_EQ(position(kSponge).x, -10);
}

TEST_F(TweenerTest, IdsKeepNamingTheirTweensAsOthersFinish) {
  std::vector<TweenId> ids;
  for (int i = 0; i < 40; ++i) {
    world.add(100 + i);
    // Tween i lasts i + 1 steps of 0.25 s, so after step k exactly those with i >= k still run,
    // apart from the stopped one.
    ids.push_back(tweener.fade(100 + i, 0, 0.25f * (i + 1)).id());
  }
  tweener.stop(ids[30]);
  for (int k = 1; k <= 20; ++k) {
    tweener.step(0.25f);
    for (int i = 0; i < 40; ++i)
      EXPECT_EQ(tweener.running(ids[i]), i >= k && i != 30) << "tween " << i << " after step " << k;
  }
  tweener.stop(ids[35]);
  // Tweens 20 to 39 are left after 20 steps; without 30 and 35 that makes 18.
  EXPECT_EQ(tweener.size(), 18u);
  EXPECT_FALSE(tweener.running(kNoTween));
  // An id that has not been handed out must not match a running tween.
  EXPECT_FALSE(tweener.running(ids.back() + 1));
}

}  // namespace
}  // namespace eng::tween
