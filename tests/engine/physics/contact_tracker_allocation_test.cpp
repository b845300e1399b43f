// The tracker runs every fixed step; once its buffers have grown to fit the
// level it must not touch the heap again.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/physics/contact_tracker.hpp"
#include "bench/common/heap_count.hpp"

namespace eng::physics {
namespace {

// Two frames of a crowded level, the second with every fifth box switched
// off, so steady state includes contacts beginning, lasting and ending.
std::vector<Box> crowdedLevel(std::mt19937& rng) {
  std::uniform_real_distribution<float> position(0, 30), size(0.2f, 1.2f), angle(0, 360);
  std::vector<Box> boxes;
  for (uint32_t id = 1; id <= 300; ++id) {
    boxes.push_back({id, {position(rng), position(rng)}, {size(rng), size(rng)}, angle(rng)});
  }
  return boxes;
}

TEST(ContactTrackerAllocationTest, SteadyStateStepsDoNotAllocate) {
  std::mt19937 rng(7);
  std::vector<Box> full = crowdedLevel(rng);
  std::vector<Box> thinned;
  for (const Box& box : full) {
    if (box.id % 5 != 0) thinned.push_back(box);
  }
  ContactTracker tracker;
  ASSERT_FALSE(tracker.step(full).empty());
  ASSERT_FALSE(tracker.step(thinned).empty());

  const long before = bench::heapAllocations();
  for (int i = 0; i < 10; ++i) {
    tracker.step(full);
    tracker.step(thinned);
  }
  EXPECT_EQ(bench::heapAllocations() - before, 0);
}

// A level in play: the same boxes every step, every other one swaying, so
// that boxes cross into neighbouring cells and back and contacts begin and
// end along the way. Once the cells have grown to their fullest, nothing.
TEST(ContactTrackerAllocationTest, SwayingBoxesKeepTheirCellsWithoutAllocating) {
  std::mt19937 rng(11);
  std::vector<Box> home = crowdedLevel(rng), boxes = home;
  auto sway = [&](int step) {
    float by = 0.05f * float(step % 20 < 10 ? step % 20 : 20 - step % 20);
    for (size_t i = 1; i < boxes.size(); i += 2) boxes[i].center = home[i].center + Vec2{by, -by};
  };
  ContactTracker tracker;
  for (int step = 0; step < 40; ++step) {
    sway(step);
    tracker.step(boxes);
  }

  const long before = bench::heapAllocations();
  int began = 0;
  for (int step = 40; step < 200; ++step) {
    sway(step);
    for (const ContactTracker::Contact& contact : tracker.step(boxes)) began += contact.began;
  }
  EXPECT_EQ(bench::heapAllocations() - before, 0);
  EXPECT_EQ(tracker.gridLayouts(), 1u);
  EXPECT_GT(began, 0);  // the swaying does make and break contacts
}

}  // namespace
}  // namespace eng::physics
