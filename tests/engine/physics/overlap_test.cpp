/*
 * Runs overlaps() over a table of box pairs whose expected answers are worked out from geometry.
 * Each table row becomes a test of its own, named after the row, and asks the question twice with
 * the boxes swapped. The rows go from axis-aligned boxes through turned ones and containment to
 * points and segments, with hits and near misses set close together so that a small error in the
 * reach of a box flips an answer.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/box.hpp"

namespace eng::physics {
namespace {

// Every box gets id 0, so both boxes of a pair share it and the expected answer rests on position,
// size and angle alone.
Box box(Vec2 center, Vec2 halfSize, float angleDegrees = 0) {
  return {0, center, halfSize, angleDegrees};
}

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
    {"TurnedBoxOffTheDiamondsEdge", box({0, 0}, {1, 1}, 45), box({1.6f, 1.6f}, {1, 0.5f}, 20),
     false},
    {"TurnedBoxOnTheDiamondsEdge", box({0, 0}, {1, 1}, 45), box({1.45f, 1.45f}, {1, 0.5f}, 20),
     true},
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

// The row's name ends the test's name, so googletest needs it unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, OverlapTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::physics
