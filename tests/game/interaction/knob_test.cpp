// The knob the player turns with a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/interaction/knob.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class Knob : public PlayedWorld {
 protected:
  Knob() {
    eng::Object& o = world.create("Knob");
    o.setPosition({2, 1, 0});
    o.add<eng::Sprite>();
    o.add<eng::BoxCollider>()->size = {2, 2};
    o.add<RotateAxix>();
    frames(1);
  }
  // A point at `degrees` round the knob's centre, `r` from it.
  eng::Vec3 around(float degrees, float r = 0.8f) {
    float a = degrees * eng::kDegToRad;
    return {2 + r * std::cos(a), 1 + r * std::sin(a), 0};
  }
  eng::Object& knob() { return object("Knob"); }
};

TEST_F(Knob, TurnsWithTheFingerKeepingTheGripPoint) {
  struct {
    float tilt, pressAt, movedTo, turnedTo;
  } cases[] = {
      {0, 0, 90, 90},     // a quarter turn anticlockwise
      {30, 60, 100, 70},  // gripped off its own axis: the grip stays
      {0, 45, -45, -90},  // clockwise
  };
  for (auto& c : cases) {
    knob().setRotation(c.tilt);
    press(around(c.pressAt));
    EXPECT_EQ(world.log().lastLine(), "123");
    EXPECT_NEAR(object("Knob").get<RotateAxix>()->baseAngle, c.pressAt - c.tilt, 1e-3);
    dragTo(around(c.movedTo, 0.5f), 4);
    EXPECT_NEAR(std::remainder(knob().rotation() - c.turnedTo, 360.0f), 0, 1e-2);
    release();
  }
}

TEST_F(Knob, StaysWhereItWasTurnedWhenLetGo) {
  press(around(0));
  dragTo(around(120));
  release();
  float turned = knob().rotation();
  seconds(1);
  EXPECT_EQ(knob().rotation(), turned);
  EXPECT_EQ(knob().position(), (eng::Vec3{2, 1, 0}));
}

}  // namespace
}  // namespace game::testing
