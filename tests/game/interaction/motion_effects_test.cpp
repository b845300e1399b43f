// The motions scenes put on their decoration: each moves what it should, by
// what it should, over the time it should, and stops where it is when removed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/object.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/motion_effects.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

struct Motion {
  const char* effect;
  std::function<float(const eng::Object&)> reads;  // what moves
  float atStart;                                   // its value once the effect has started
  float after;                                     // ... `seconds` later
  double seconds;
  float afterTwice;  // ... twice that later: back for a ping-pong, further for a spin
};

float x(const eng::Object& o) { return o.position().x; }
float y(const eng::Object& o) { return o.position().y; }
float width(const eng::Object& o) { return o.localScale().x; }
float turn(const eng::Object& o) { return o.rotation(); }

// From an object at (1, 2, 0.5), upright, at scale 1.
const Motion kMotions[] = {
    {"ArrowEffect", width, 1, 0.98f, 0.2, 1},  // 0.02 at 0.1 a second, there and back
    {"UpArrowEffect", y, 2, 2.2f, 0.5, 2},    {"RightArrowEffect", x, 1, 0.8f, 0.5, 1},
    {"DownArrowEffect", y, 2, 1.8f, 0.5, 2},  {"LeftArrowEffect", x, 1, 1.2f, 0.5, 1},
    {"LoopRotate", turn, 0, -45, 1, -90},  // 45 degrees a second, clockwise
    {"Rotation", turn, 5, -15, 1, -35},    // tipped by +5, then 20 a second
};

class MotionEffects : public PlayedWorld, public ::testing::WithParamInterface<Motion> {
 protected:
  eng::Object& decoration() {
    eng::Object& o = world.create("Decoration");
    o.setPosition({1, 2, 0.5f});
    return o;
  }
  void put(eng::Object& o, const char* effect) {
    o.add(*eng::Registry::global().find(effect));
    frames(1);  // it starts; its tween does not move in the frame that made it
  }
};

TEST_P(MotionEffects, MovesByWhatItShouldOverItsTimeAndStopsWhereItIsWhenRemoved) {
  const Motion& m = GetParam();
  eng::Object& o = decoration();
  put(o, m.effect);
  EXPECT_NEAR(m.reads(o), m.atStart, 1e-4);
  seconds(m.seconds);
  EXPECT_NEAR(m.reads(o), m.after, 1e-3);
  seconds(m.seconds);
  EXPECT_NEAR(m.reads(o), m.afterTwice, 1e-3);

  seconds(m.seconds / 2);
  o.components().back()->destroy();
  frames(1);
  float stopped = m.reads(o);
  EXPECT_NE(stopped, m.afterTwice);  // it was on its way
  seconds(2);
  EXPECT_EQ(m.reads(o), stopped);
}

INSTANTIATE_TEST_SUITE_P(Each, MotionEffects, ::testing::ValuesIn(kMotions),
                         [](const auto& info) { return std::string(info.param.effect); });

class MotionEffectEnds : public MotionEffects {};

TEST_F(MotionEffectEnds, RotationStopsByItselfWhenItsTweenEnds) {
  eng::Object& o = decoration();
  put(o, "Rotation");
  // From +5 down to -15000 at 20 degrees a second: 750.25 s.
  seconds(750);
  EXPECT_GT(turn(o), -15000.0f);
  seconds(1);
  EXPECT_FLOAT_EQ(turn(o), -15000.0f);
  seconds(5);
  EXPECT_FLOAT_EQ(turn(o), -15000.0f);
}

TEST_F(MotionEffectEnds, LoopRotateStartsAgainFromWhereItBeganAfterThreeTurns) {
  eng::Object& o = decoration();
  put(o, "LoopRotate");
  seconds(24 - 1.0 / 60);  // 1080 degrees at 45 a second, less the frame that made it
  EXPECT_NEAR(turn(o), -1080 + 45.0f / 60, 1e-2);
  seconds(1.0 / 60 + 1);
  EXPECT_NEAR(turn(o), -45, 1e-2);
}

// An effect whose object already stands at the end value has nothing to
// travel: its endless tween lasts no time. It must neither spin the frame
// loop round for ever nor move anything.
TEST_F(MotionEffectEnds, AnEndlessMotionOfNoLengthNeverHangsAFrame) {
  eng::Object& squeezed = decoration();
  squeezed.setLocalScale({0.98f, 1, 1});
  eng::Object& turned = world.create("Turned");
  turned.setRotation(-1080);
  put(squeezed, "ArrowEffect");
  put(turned, "LoopRotate");
  uint64_t before = world.time().frame;
  seconds(3);
  EXPECT_EQ(world.time().frame, before + 180);
  EXPECT_FLOAT_EQ(width(squeezed), 0.98f);
  EXPECT_FLOAT_EQ(turn(turned), -1080);
}

}  // namespace
}  // namespace game::testing
