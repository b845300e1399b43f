#include "engine/physics/contact_tracker.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/engine/physics/contact_printing.hpp"

namespace eng::physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Contact = ContactTracker::Contact;

Box unitBoxAt(uint32_t id, Vec2 center) { return {id, center, {0.5f, 0.5f}, 0}; }

std::vector<Contact> stepWith(ContactTracker& tracker, std::vector<Box> boxes) { return tracker.step(boxes); }

Contact began(uint32_t a, uint32_t b) { return {a, b, true}; }
Contact lasting(uint32_t a, uint32_t b) { return {a, b, false}; }

TEST(ContactTrackerTest, ContactBeginsThenLastsThenEndsThenBeginsAgain) {
  ContactTracker tracker;
  Box sponge = unitBoxAt(1, {0, 0});
  Box stain = unitBoxAt(2, {0.5f, 0});
  Box stainFarAway = unitBoxAt(2, {5, 0});

  EXPECT_THAT(stepWith(tracker, {sponge, stain}), ElementsAre(began(1, 2)));
  EXPECT_THAT(stepWith(tracker, {sponge, stain}), ElementsAre(lasting(1, 2)));
  EXPECT_THAT(stepWith(tracker, {sponge, stainFarAway}), IsEmpty());
  EXPECT_THAT(stepWith(tracker, {sponge, stain}), ElementsAre(began(1, 2)));
}

// A world standing still is not searched again, so the answer must still
// follow the slightest change: a box a hair away, a new id, a turn.
TEST(ContactTrackerTest, AStillWorldKeepsItsContactsAndTheSmallestChangeIsSeen) {
  ContactTracker tracker;
  Box a = unitBoxAt(1, {0, 0}), b = unitBoxAt(2, {1, 0}), c = unitBoxAt(3, {2, 0});
  EXPECT_THAT(stepWith(tracker, {a, b, c}), ElementsAre(began(1, 2), began(2, 3)));
  for (int i = 0; i < 3; ++i) EXPECT_THAT(stepWith(tracker, {a, b, c}), ElementsAre(lasting(1, 2), lasting(2, 3)));

  Box cAHairAway = unitBoxAt(3, {std::nextafter(2.0f, 3.0f), 0});
  EXPECT_THAT(stepWith(tracker, {a, b, cAHairAway}), ElementsAre(lasting(1, 2)));
  EXPECT_THAT(stepWith(tracker, {a, b, c}), ElementsAre(lasting(1, 2), began(2, 3)));
  Box cAsAnother = unitBoxAt(4, {2, 0});
  EXPECT_THAT(stepWith(tracker, {a, b, cAsAnother}), ElementsAre(lasting(1, 2), began(2, 4)));
  Box bTurned = {2, {1.6f, 0}, {0.5f, 0.5f}, 45};
  EXPECT_THAT(stepWith(tracker, {a, bTurned, cAsAnother}), ElementsAre(lasting(2, 4)));
}

// A row of sponges swaying to and fro: the cells laid out at the first step
// serve every step after, boxes crossing into the next cell included, and
// only a box leaving the area they cover has them laid out again.
TEST(ContactTrackerTest, ASwayingRowKeepsItsCellsUntilABoxLeavesThem) {
  ContactTracker tracker;
  std::vector<Box> row;
  for (uint32_t id = 1; id <= 40; ++id) row.push_back(unitBoxAt(id, {0.9f * float(id), 0}));
  auto swayed = [&](float by) {
    std::vector<Box> moved = row;
    for (Box& box : moved) box.center.x += by;
    return moved;
  };
  std::vector<Contact> touching;
  for (uint32_t id = 1; id < 40; ++id) touching.push_back(lasting(id, id + 1));

  stepWith(tracker, row);
  for (int step = 1; step <= 30; ++step)
    ASSERT_EQ(stepWith(tracker, swayed(0.05f * float(step % 10))), touching) << "step " << step;
  EXPECT_EQ(tracker.gridLayouts(), 1u);

  std::vector<Box> oneGone = swayed(0);
  oneGone.back().center.x = 500;
  touching.pop_back();
  EXPECT_EQ(stepWith(tracker, oneGone), touching);
  EXPECT_EQ(tracker.gridLayouts(), 2u);
}

TEST(ContactTrackerTest, NoBoxesOrOneBoxHaveNoContacts) {
  ContactTracker tracker;
  EXPECT_THAT(stepWith(tracker, {}), IsEmpty());
  EXPECT_THAT(stepWith(tracker, {unitBoxAt(1, {0, 0})}), IsEmpty());
}

TEST(ContactTrackerTest, AbsentBoxEndsItsContactsAndBeginsAgainWhenBack) {
  ContactTracker tracker;
  Box a = unitBoxAt(1, {0, 0}), b = unitBoxAt(2, {0.8f, 0}), c = unitBoxAt(3, {1.6f, 0});

  EXPECT_THAT(stepWith(tracker, {a, b, c}), ElementsAre(began(1, 2), began(2, 3)));
  EXPECT_THAT(stepWith(tracker, {a, b}), ElementsAre(lasting(1, 2)));
  // Back, and listed first this time: where it sits in the list is irrelevant.
  EXPECT_THAT(stepWith(tracker, {c, a, b}), ElementsAre(lasting(1, 2), began(2, 3)));
}

TEST(ContactTrackerTest, ClearMakesEveryContactBeginAgain) {
  ContactTracker tracker;
  std::vector<Box> boxes = {unitBoxAt(1, {0, 0}), unitBoxAt(2, {0.5f, 0})};
  stepWith(tracker, boxes);
  tracker.clear();
  EXPECT_THAT(stepWith(tracker, boxes), ElementsAre(began(1, 2)));
}

TEST(ContactTrackerTest, EachPairOnceSortedByIdsWhateverTheInputOrder) {
  // Four boxes in a tight cluster all touch one another; a fifth touches none.
  std::vector<Box> boxes = {unitBoxAt(40, {0, 0}), unitBoxAt(7, {0.3f, 0}), unitBoxAt(12, {0, 0.3f}),
                            unitBoxAt(3, {0.3f, 0.3f}), unitBoxAt(9, {10, 10})};
  const std::vector<Contact> expected = {began(3, 7),  began(3, 12), began(3, 40),
                                         began(7, 12), began(7, 40), began(12, 40)};
  std::sort(boxes.begin(), boxes.end(), [](const Box& l, const Box& r) { return l.id < r.id; });
  do {
    ContactTracker tracker;
    ASSERT_EQ(stepWith(tracker, boxes), expected);
    ASSERT_EQ(wrongPlaces(tracker, expected, boxes), "");
  } while (std::next_permutation(boxes.begin(), boxes.end(), [](const Box& l, const Box& r) { return l.id < r.id; }));
}

TEST(ContactTrackerTest, BoxesLaidEdgeToEdgeAllTouchTheirNeighbours) {
  // A 3x3 tiling of unit boxes: every box touches the ones beside and
  // diagonal to it, and nothing further. The coordinates are exact in float
  // so the expectation does not depend on rounding.
  std::vector<Box> tiles;
  for (uint32_t row = 0; row < 3; ++row) {
    for (uint32_t col = 0; col < 3; ++col) {
      tiles.push_back(unitBoxAt(row * 3 + col, {1000.0f + col, -250.0f + row}));
    }
  }
  std::vector<Contact> expected;
  for (uint32_t i = 0; i < 9; ++i) {
    for (uint32_t j = i + 1; j < 9; ++j) {
      int colGap = std::abs(int(i % 3) - int(j % 3)), rowGap = std::abs(int(i / 3) - int(j / 3));
      if (colGap <= 1 && rowGap <= 1) expected.push_back(began(i, j));
    }
  }
  ContactTracker tracker;
  EXPECT_EQ(stepWith(tracker, tiles), expected);
}

TEST(ContactTrackerTest, ZeroSizeBoxesHaveContacts) {
  ContactTracker tracker;
  Box fingerTip = {1, {0.25f, 0.25f}, {0, 0}, 0};
  Box stain = unitBoxAt(2, {0, 0});
  Box sameSpot = {3, {0.25f, 0.25f}, {0, 0}, 0};
  EXPECT_THAT(stepWith(tracker, {fingerTip, stain, sameSpot}), ElementsAre(began(1, 2), began(1, 3), began(2, 3)));
}

TEST(ContactTrackerTest, SegmentsEnormouslyFarApartStillPairUpWithTheirNeighbours) {
  // Flat segments on one line, so the level has no height at all, and a
  // width that dwarfs every segment: cells sized to the segments would not
  // fit in memory, let alone in an index.
  auto segmentAt = [](uint32_t id, float x) { return Box{id, {x, 0}, {0.5f, 0}, 0}; };
  ContactTracker tracker;
  std::vector<Box> boxes = {segmentAt(1, -1e30f), segmentAt(2, 1e30f), segmentAt(3, 0), segmentAt(4, 0.75f),
                            segmentAt(5, 1e30f)};
  EXPECT_THAT(stepWith(tracker, boxes), ElementsAre(began(2, 5), began(3, 4)));
}

TEST(ContactTrackerTest, PointsAllOnOneSpotAllTouch) {
  // Nothing has any extent here, which leaves the broad phase no size to go by.
  ContactTracker tracker;
  std::vector<Box> points;
  for (uint32_t id = 1; id <= 4; ++id) points.push_back({id, {-3, 7}, {0, 0}, 30.0f * id});
  EXPECT_THAT(stepWith(tracker, points),
              ElementsAre(began(1, 2), began(1, 3), began(1, 4), began(2, 3), began(2, 4), began(3, 4)));
}

}  // namespace
}  // namespace eng::physics
