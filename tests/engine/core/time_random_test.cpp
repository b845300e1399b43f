// Time with its scale, and the one seeded random generator.
#include <climits>
#include <set>

#include "engine/core/random.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

// Checks the world's clock under scaling and suspension, then the random generator's ranges and
// repeatability. The clock tests run frames of a sixtieth of a second and compare game time with
// real time. The generator tests need no world: they build generators from fixed seeds, so a
// failure comes back on every run.
TEST_F(CoreTest, TimeScaleZeroStopsGameTimeButNotRealTimeOrUpdates) {
  Probe* p = probeOn("P");
  frames(30);
  world.setTimeScale(0);
  frames(30);
  EXPECT_NEAR(world.time().time, 0.5, 1e-9);
  EXPECT_EQ(world.time().delta, 0);
  EXPECT_NEAR(world.time().realTime, 1.0, 1e-9);
  EXPECT_NEAR(world.time().realDelta, kFrame, 1e-12);
  EXPECT_EQ(p->updates, 60) << "components still update while game time stands";
  world.setTimeScale(2);
  frames(30);
  // The first 30 frames gave 0.5 s, the stopped 30 nothing, and these 30 at double speed add 1 s.
  EXPECT_NEAR(world.time().time, 1.5, 1e-9);
  EXPECT_EQ(world.time().frame, 90u);
}

TEST_F(CoreTest, SuspensionStopsGameTimeWithoutTouchingTheScale) {
  world.setTimeScale(0.5f);
  world.setSuspended(true);
  frames(10);
  EXPECT_EQ(world.time().time, 0);
  EXPECT_EQ(world.time().scale, 0.5f);
  world.setSuspended(false);
  frames(12);
  // Twelve frames are 0.2 s of real time, halved by the scale that outlasted the suspension; the
  // ten suspended frames add nothing.
  EXPECT_NEAR(world.time().time, 0.1, 1e-9);
}

struct IntRangeCase {
  int lo, hi;
};
void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << c.lo << ".." << c.hi; }

class IntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRange, IsInclusiveAndHitsBothEnds) {
  auto [lo, hi] = GetParam();
  eng::Random random(7);
  std::set<int> seen;
  // The widest case has 13 values, so each is due about 1500 times and a missing one is no
  // accident of chance.
  for (int i = 0; i < 20000; ++i) {
    int v = random.range(lo, hi);
    ASSERT_GE(v, lo);
    ASSERT_LE(v, hi);
    seen.insert(v);
  }
  EXPECT_TRUE(seen.count(lo)) << "never drew the low end";
  EXPECT_TRUE(seen.count(hi)) << "never drew the high end";
  if (hi - lo < 100) {
    EXPECT_EQ(int(seen.size()), hi - lo + 1) << "some value in between never came";
  }
}

// The cases at the ends of int catch arithmetic that leaves the type, such as hi + 1 at INT_MAX.
// The range 5 to 5 has a single value to give.
INSTANTIATE_TEST_SUITE_P(Core, IntRange,
                         ::testing::Values(IntRangeCase{1, 13}, IntRangeCase{0, 1}, IntRangeCase{-3, 3},
                                           IntRangeCase{5, 5}, IntRangeCase{INT_MIN, INT_MIN + 2},
                                           IntRangeCase{INT_MAX - 2, INT_MAX}));

TEST(CoreRandom, FloatRangeStaysInHalfOpenInterval) {
  eng::Random random(3);
  // Both start beyond the opposite end of the range, so the first draw replaces them.
  float lowest = 10, highest = -10;
  for (int i = 0; i < 100000; ++i) {
    float v = random.range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // The outer 0.001 is a two-thousandth of the interval, so about 50 of the 100000 draws should
  // land there.
  EXPECT_LT(lowest, -0.999f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f) << "an empty range gives its low end";
}

TEST(CoreRandom, ASeedGivesTheSameSequenceAndReseedingRestartsIt) {
  eng::Random a(42), b(42), c(43);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 50; ++i) {
    fromA.push_back(a.range(0, 1000));
    fromB.push_back(b.range(0, 1000));
    fromC.push_back(c.range(0, 1000));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
  a.reseed(42);
  std::vector<int> again;
  for (int i = 0; i < 50; ++i) again.push_back(a.range(0, 1000));
  EXPECT_EQ(again, fromA);
}

}  // namespace
}  // namespace core_test
