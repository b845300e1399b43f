// Runs the tracker on many seeded random scenes and compares every step with
// the obvious answer: test every pair with overlaps() and remember last
// step's pairs in a std::set.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/contact_tracker.hpp"
#include "tests/engine/physics/contact_printing.hpp"

namespace eng::physics {
namespace {

using Contact = ContactTracker::Contact;
using PairSet = std::set<std::pair<uint32_t, uint32_t>>;

std::vector<Contact> bruteForceContacts(const std::vector<Box>& boxes, PairSet& previous) {
  PairSet current;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (overlaps(boxes[i], boxes[j])) {
        current.insert(std::minmax(boxes[i].id, boxes[j].id));
      }
    }
  }
  std::vector<Contact> contacts;
  for (auto [a, b] : current) contacts.push_back({a, b, !previous.contains({a, b})});
  previous = std::move(current);
  return contacts;
}

// Snapped scenes put centres and sizes on a grid and angles on quarter
// turns, so many boxes meet exactly edge to edge or corner to corner, where a
// broad phase that is not conservative would drop pairs. Tenths are not exact
// in binary, so there the bounds and the exact test round differently.
// Layouts other than an even spread push the broad phase's cell choice to
// its limits: mostly empty space, or everything piled in one spot.
// Steady casts keep every box present under its id from step to step, as a
// level in play does: the tracker then keeps its cells and moves only the
// boxes that moved, until one wanders out of them or grows past them. When
// few move, as when one tool is dragged, it looks only for their pairs.
enum class Layout { Spread, TwoDistantRooms, Heap };

struct SceneStyle {
  const char* name;
  float grid;       // 0 for continuous positions, sizes and angles
  float offset;     // added to every coordinate; far from 0 floats are coarse
  bool oneHugeBox;  // a box spanning the whole field, as a room-sized trigger
  Layout layout = Layout::Spread;
  bool steadyCast = false;
  float standingStill = 0.3f;  // in a steady cast, the chance a box stays put a step
};

void PrintTo(const SceneStyle& style, std::ostream* os) { *os << style.name; }

const SceneStyle kStyles[] = {
    {"Scattered", 0, 0, false},
    {"SnappedToQuarters", 0.25f, 0, false},
    {"SnappedToTenths", 0.1f, 0, false},
    {"SnappedToTenthsFarFromOrigin", 0.1f, 4096, false},
    {"ScatteredFarFromOrigin", 0, -30000, false},
    {"WithOneHugeBox", 0, 0, true},
    {"TwoDistantRooms", 0, 0, false, Layout::TwoDistantRooms},
    {"Heap", 0, 0, false, Layout::Heap},
    {"SnappedHeap", 0.25f, 0, false, Layout::Heap},
    {"SteadyScattered", 0, 0, false, Layout::Spread, true},
    {"SteadySnappedToQuarters", 0.25f, 0, false, Layout::Spread, true},
    {"SteadySnappedFarFromOrigin", 0.1f, 4096, false, Layout::Spread, true},
    {"SteadyWithOneHugeBox", 0, 0, true, Layout::Spread, true},
    {"SteadyHeap", 0, 0, false, Layout::Heap, true},
    {"SteadyFewMoving", 0, 0, false, Layout::Spread, true, 0.9f},
    {"SteadyFewMovingSnapped", 0.25f, 0, false, Layout::Spread, true, 0.9f},
    {"SteadyFewMovingWithOneHugeBox", 0, 0, true, Layout::Spread, true, 0.9f},
    {"SteadyFewMovingHeap", 0, 0, false, Layout::Heap, true, 0.9f},
};

struct MovingBox {
  Box box;
  Vec2 velocity;  // per step
  float spin;     // degrees per step
};

class RandomScene {
 public:
  RandomScene(const SceneStyle& style, uint32_t seed) : style_(style), rng_(seed) {
    int count = std::uniform_int_distribution(0, 60)(rng_);
    field_ = style.layout == Layout::Heap ? 0.5f : 2.0f * std::sqrt(float(count)) + 1.0f;
    for (int i = 0; i < count; ++i) boxes_.push_back(spawn());
    if (style.oneHugeBox) {
      Box room = {nextId_++, at(field_ / 2, field_ / 2), {field_, field_ / 3}, 10};
      boxes_.push_back({room, {}, 0.5f});
    }
  }

  // This step's enabled boxes: some sit out a step, some are destroyed and
  // replaced by a new one with a fresh id.
  std::vector<Box> present() {
    std::vector<Box> list;
    for (MovingBox& m : boxes_) {
      if (style_.steadyCast) {
        list.push_back(m.box);
        continue;
      }
      if (chance(0.04f)) m = spawn();
      if (!chance(0.15f)) list.push_back(m.box);
    }
    return list;
  }

  // Most boxes move; in a steady cast some stand still, and now and then
  // one grows to many times its size.
  void advance() {
    for (MovingBox& m : boxes_) {
      if (style_.steadyCast && chance(style_.standingStill)) continue;
      m.box.center = m.box.center + m.velocity;
      m.box.angleDegrees += m.spin;
      if (style_.steadyCast && chance(0.02f)) m.box.halfSize = m.box.halfSize * 6.0f;
    }
  }

 private:
  MovingBox spawn() {
    MovingBox m;
    m.box.id = nextId_++;
    if (style_.grid > 0) {
      m.box.center = at(snapped(0, field_), snapped(0, field_));
      m.box.halfSize = {snapped(0, 1.5f), snapped(0, 1.5f)};
      m.box.angleDegrees = 90.0f * std::uniform_int_distribution(0, 3)(rng_);
      m.velocity = {snapped(-0.5f, 0.5f), snapped(-0.5f, 0.5f)};
      m.spin = 0;
    } else {
      m.box.center = at(uniform(0, field_), uniform(0, field_));
      m.box.halfSize = {chance(0.1f) ? 0 : uniform(0, 1.5f), uniform(0, 1.5f)};
      m.box.angleDegrees = uniform(-360, 360);
      m.velocity = {uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f)};
      m.spin = uniform(-20, 20);
    }
    return m;
  }

  Vec2 at(float x, float y) {
    float room = style_.layout == Layout::TwoDistantRooms && chance(0.5f) ? 20000 : 0;
    return {x + room + style_.offset, y + style_.offset};
  }
  float uniform(float lo, float hi) { return std::uniform_real_distribution(lo, hi)(rng_); }
  float snapped(float lo, float hi) { return std::round(uniform(lo, hi) / style_.grid) * style_.grid; }
  bool chance(float p) { return uniform(0, 1) < p; }

  const SceneStyle& style_;
  std::mt19937 rng_;
  float field_;
  uint32_t nextId_ = 1;
  std::vector<MovingBox> boxes_;
};

class ContactTrackerCrossCheck : public testing::TestWithParam<SceneStyle> {};

TEST_P(ContactTrackerCrossCheck, MatchesBruteForceStepAfterStep) {
  constexpr uint32_t kScenes = 80;
  constexpr int kStepsPerScene = 12;
  size_t contactsSeen = 0;
  for (uint32_t seed = 1; seed <= kScenes; ++seed) {
    RandomScene scene(GetParam(), seed);
    ContactTracker tracker;
    PairSet previous;
    for (int step = 0; step < kStepsPerScene; ++step) {
      std::vector<Box> boxes = scene.present();
      std::vector<Contact> expected = bruteForceContacts(boxes, previous);
      const std::vector<Contact>& found = tracker.step(boxes);
      ASSERT_EQ(found, expected) << "seed " << seed << ", step " << step;
      ASSERT_EQ(wrongPlaces(tracker, found, boxes), "") << "seed " << seed << ", step " << step;
      contactsSeen += expected.size();
      scene.advance();
    }
  }
  // Guards the scenes themselves: empty ones would agree trivially.
  EXPECT_GT(contactsSeen, kScenes * kStepsPerScene);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ContactTrackerCrossCheck, testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::physics
