#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

#include "engine/physics/box.hpp"
#include "engine/physics/oriented_box.hpp"

namespace eng::physics {
namespace {

Box box(Vec2 center, Vec2 halfSize, float angleDegrees = 0) { return {0, center, halfSize, angleDegrees}; }

struct OverlapCase {
  const char* name;
  Box a, b;
  bool expected;
};

// A unit-half-size box turned 45 degrees is a diamond whose corners reach
// sqrt(2) ~ 1.414 along each axis; several cases lean on that.
const OverlapCase kCases[] = {
    // Axis aligned.
    {"ApartOnX", box({0, 0}, {1, 1}), box({2.5f, 0}, {1, 1}), false},
    {"ApartOnYOnly", box({0, 0}, {1, 1}), box({0.5f, 2.5f}, {1, 1}), false},
    {"Overlapping", box({0, 0}, {1, 1}), box({1.5f, 0.5f}, {1, 1}), true},
    {"SharingAnEdge", box({0, 0}, {1, 1}), box({2, 0}, {1, 1}), true},
    {"SharingOnlyACorner", box({0, 0}, {1, 1}), box({2, 2}, {1, 1}), true},
    {"JustPastAnEdge", box({0, 0}, {1, 1}), box({2.001f, 0}, {1, 1}), false},
    // Rotated.
    {"Turned45ReachesWithItsCorner", box({0, 0}, {1, 1}, 45), box({2.3f, 0}, {1, 1}), true},
    {"UnturnedAtSameDistanceMisses", box({0, 0}, {1, 1}), box({2.3f, 0}, {1, 1}), false},
    {"Turned45StopsShortOfTheEdge", box({0, 0}, {1, 1}, 45), box({2.5f, 0}, {1, 1}), false},
    {"FullTurnsAreIgnored", box({0, 0}, {1, 1}, 405), box({2.3f, 0}, {1, 1}), true},
    {"NegativeAngle", box({0, 0}, {1, 1}, -45), box({2.3f, 0}, {1, 1}), true},
    {"ThinBarTurnedUpright", box({0, 0}, {2, 0.1f}, 90), box({0, 2.5f}, {0.6f, 0.6f}), true},
    {"ThinBarLyingFlat", box({0, 0}, {2, 0.1f}), box({0, 2.5f}, {0.6f, 0.6f}), false},
    {"BothTurnedSlightlyApart", box({0, 0}, {1, 1}, 30), box({2.9f, 0}, {1, 1}, 30), false},
    // Near misses that an axis-aligned bounding box test would report.
    {"DiamondsFacingEdgeToEdge", box({0, 0}, {1, 1}, 45), box({2, 2}, {1, 1}, 45), false},
    {"BoxOffTheDiamondsEdge", box({0, 0}, {1, 1}, 45), box({1.25f, 1.25f}, {0.5f, 0.5f}), false},
    {"BoxOnTheDiamondsEdge", box({0, 0}, {1, 1}, 45), box({1.2f, 1.2f}, {0.5f, 0.5f}), true},
    {"TurnedBoxOffTheDiamondsEdge", box({0, 0}, {1, 1}, 45), box({1.6f, 1.6f}, {1, 0.5f}, 20), false},
    {"TurnedBoxOnTheDiamondsEdge", box({0, 0}, {1, 1}, 45), box({1.45f, 1.45f}, {1, 0.5f}, 20), true},
    // Containment.
    {"SmallInsideBig", box({0, 0}, {5, 5}), box({1, 1}, {0.5f, 0.5f}), true},
    {"TurnedInsideBig", box({0, 0}, {5, 5}), box({-2, 3}, {0.5f, 1}, 30), true},
    {"BigTurnedAroundSmall", box({0, 0}, {5, 5}, 45), box({0, 0}, {0.1f, 0.1f}), true},
    {"IdenticalBoxes", box({3, -2}, {1, 2}, 10), box({3, -2}, {1, 2}, 10), true},
    // Zero size: points and segments.
    {"PointInsideBox", box({0, 0}, {1, 1}), box({0.5f, 0.5f}, {0, 0}), true},
    {"PointOutsideBox", box({0, 0}, {1, 1}), box({1.5f, 0}, {0, 0}), false},
    {"PointOnAnEdge", box({0, 0}, {1, 1}), box({1, 0}, {0, 0}), true},
    {"PointInDiamondsBoundsButOutside", box({0, 0}, {1, 1}, 45), box({1.2f, 1.2f}, {0, 0}), false},
    {"SamePoint", box({3, 4}, {0, 0}), box({3, 4}, {0, 0}), true},
    {"DistinctPoints", box({3, 4}, {0, 0}), box({3, 4.01f}, {0, 0}), false},
    {"CrossingSegments", box({0, 0}, {1, 0}), box({0.5f, 0}, {1, 0}, 90), true},
    {"ParallelSegmentsApart", box({0, 0}, {1, 0}), box({0, 0.1f}, {1, 0}), false},
    {"SegmentThroughBox", box({0, 0}, {3, 0}, 30), box({2, 1}, {0.5f, 0.5f}), true},
    {"SegmentPastBoxCorner", box({0, 0}, {3, 0}, 30), box({2, 2}, {0.5f, 0.5f}), false},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OverlapCase. Failures then show the row's name instead of its raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class OverlapTest : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, AgreesWithGeometryInBothArgumentOrders) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(overlaps(c.a, c.b), c.expected);
  // In some rows only one box's axes show the gap, so an answer that depended on argument order
  // would fail here.
  EXPECT_EQ(overlaps(c.b, c.a), c.expected);
}

// The separating axis test with every product written out: each box's two
// axes, each cast on the four axes. The test in the engine takes fewer
// products and must give the same answer to the last bit, so the contacts
// of a level are the same whichever way it is worked out.
bool writtenOut(const OrientedBox& a, const OrientedBox& b) {
  auto dot = [](Vec2 p, Vec2 q) { return p.x * q.x + p.y * q.y; };
  auto perpendicular = [](Vec2 p) { return Vec2{-p.y, p.x}; };
  auto radius = [&](const OrientedBox& box, Vec2 axis) {
    return box.halfSize.x * std::abs(dot(box.axisX, axis)) +
           box.halfSize.y * std::abs(dot(perpendicular(box.axisX), axis));
  };
  Vec2 offset = b.center - a.center;
  for (Vec2 axis : {a.axisX, perpendicular(a.axisX), b.axisX, perpendicular(b.axisX)})
    if (std::abs(dot(offset, axis)) > radius(a, axis) + radius(b, axis)) return false;
  return true;
}

// Random turned pairs, each slid apart along a random direction to the last
// float distance at which the written-out test still finds them touching:
// there a single rounding done differently flips the answer. Then the
// distances a few floats either side, and the pair in both orders.
TEST(OverlapTest, TurnedPairsAtTheirLastTouchAgreeWithEveryProductWrittenOut) {
  std::mt19937 random(26);
  std::uniform_real_distribution<float> angle(-360, 360), side(0, 2), unit(0, 1);
  int flips = 0, checked = 0;
  for (int pair = 0; pair < 4000; ++pair) {
    Box boxA{1, {unit(random) * 10 - 5, unit(random) * 10 - 5}, {side(random), side(random)}, angle(random)};
    Box boxB{2, {}, {side(random), side(random)}, angle(random)};
    if (pair % 4 == 0) boxB.angleDegrees = boxA.angleDegrees + 90 * float(pair % 3);  // parallel edges
    Vec2 direction = rotate({1, 0}, angle(random));
    auto placed = [&](float distance) {
      Box b = boxB;
      b.center = boxA.center + Vec2{direction.x * distance, direction.y * distance};
      return orient(b);
    };
    OrientedBox a = orient(boxA);
    float touching = 0, apart = 10;  // writtenOut at 0 holds; at 10 the boxes are far apart
    ASSERT_TRUE(writtenOut(a, placed(touching)));
    ASSERT_FALSE(writtenOut(a, placed(apart)));
    while (std::nextafter(touching, apart) < apart) {
      float middle = touching + (apart - touching) / 2;
      if (middle == touching || middle == apart) middle = std::nextafter(touching, apart);
      (writtenOut(a, placed(middle)) ? touching : apart) = middle;
    }
    float distance = touching;
    for (int step = 0; step < 3; ++step) distance = std::nextafter(distance, 0.0f);
    for (int step = 0; step < 7; ++step, distance = std::nextafter(distance, apart)) {
      OrientedBox b = placed(distance);
      bool expected = writtenOut(a, b);
      flips += expected != writtenOut(a, placed(std::nextafter(distance, apart)));
      ASSERT_EQ(overlaps(a, b), expected) << "pair " << pair << " at " << distance;
      ASSERT_EQ(overlaps(b, a), writtenOut(b, a)) << "pair " << pair << " at " << distance;
      ++checked;
    }
  }
  EXPECT_GT(flips, 3000) << "the pairs were not slid to where they part (" << checked << " checked)";
}

// The row's name ends the test's name, so googletest needs it unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, OverlapTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::physics
