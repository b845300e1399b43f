// The welding bench: one weld at a time, the welder out of the hand for the
// whole of a weld and its trip home, its collider back as it was, and the
// gears handed over only after the third crack.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_effect.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drop_to_place.hpp"
#include "game/levels/workshop/s4_drag1.hpp"
#include "game/levels/workshop/scene4_collider.hpp"
#include "tests/game/workshop/workshop_world.hpp"

namespace game::testing {
namespace {

class Welding : public WorkshopWorld {
 protected:
  Welding() {
    level().ClothOut();
    seconds(1.1);
    EXPECT_TRUE(object("MiniGameBg").active());
    EXPECT_EQ(counter(), 1) << "the welding starts its count at 1";
  }
  template <class C>
  int count(std::string_view name) {
    int n = 0;
    for (const auto& c : object(name).components())
      if (!c->destroyed() && dynamic_cast<C*>(c.get())) ++n;
    return n;
  }
  // Picks the welder up and brings its tip onto `fault`, then lets go.
  void weldAt(std::string_view fault) {
    eng::Vec3 at = grip("Welder");
    eng::Vec3 tip = object("WelderCollider").position();
    press(at);
    dragTo(object(fault).position() + (at - tip), 6);
    release();
  }
  bool atHome() {
    eng::Vec3 p = object("Welder").localPosition();
    return std::abs(p.x - Scene4::kWelderHome.x) < 1e-4f && std::abs(p.y - Scene4::kWelderHome.y) < 1e-4f;
  }
  bool flaring() { return object("Flare1").get<eng::ParticleEffect>()->isPlaying(); }
};

TEST_F(Welding, AWeldSealsTheCrackWithSparksAndSendsTheWelderHome) {
  int order = object("Welder").get<eng::Sprite>()->order;
  weldAt("Fault1");
  EXPECT_EQ(object("Welder").get<eng::Sprite>()->order, order) << "taken from the hand, it is drawn on the bench";
  EXPECT_FALSE(colliderOn("Fault1"));
  EXPECT_EQ(object("Fault1").tag(), "Untagged");
  EXPECT_EQ(object("Welder").localPosition().x, object("Fault1").localPosition().x) << "it snaps onto the crack";
  EXPECT_TRUE(flaring());
  seconds(Scene4Collider::kWeldSeconds + 0.1);
  EXPECT_FALSE(flaring());
  EXPECT_FLOAT_EQ(alpha("Fault1"), Scene4Collider::kSealedAlpha);
  EXPECT_EQ(counter(), 2);
  seconds(Scene4Collider::kHomeSeconds);
  EXPECT_TRUE(atHome());
  EXPECT_EQ(count<s4_Drag1>("Welder"), 1);
}

// For the 3 s of the weld and the 1 s home, a press on the welder moves
// nothing; once home it follows the finger again.
TEST_F(Welding, TheWelderCannotBeDraggedDuringAWeldOrItsWayHome) {
  weldAt("Fault1");
  eng::Vec3 sitting = object("Welder").position();
  // A try every half second: press on the welder and pull it 2 up and right.
  for (int half = 1; half < 8; ++half) {
    eng::Vec3 before = object("Welder").position();
    eng::Vec3 at = before + eng::Vec3{0, 1, 0};
    press(at);
    dragTo(at + eng::Vec3{2, 2, 0}, 3);
    release();
    eng::Vec3 now = object("Welder").position();
    EXPECT_GT(std::hypot(now.x - (before.x + 2), now.y - (before.y + 2)), 1.0f) << half << " half seconds in";
    if (half < 6) {
      EXPECT_EQ(now.y, sitting.y) << half << " half seconds in, it stays on the crack";
    }
    seconds(0.5 - 5.0 / 60);
  }
  seconds(0.8);
  ASSERT_TRUE(atHome());
  eng::Vec3 home = object("Welder").position();
  press(grip("Welder"));
  dragTo(grip("Welder") + eng::Vec3{-1, -1, 0}, 3);
  EXPECT_NEAR(object("Welder").position().x, home.x - 1, 1e-4f) << "home again, it drags";
  release();
}

// While a weld runs, another crack under the tip (or on its way home)
// starts nothing: one return, one drag and one collider on the welder.
TEST_F(Welding, ASecondCrackTouchedDuringAWeldStartsNothing) {
  weldAt("Fault1");
  object("Fault2").setPosition(object("Fault1").position());
  frames(3);
  EXPECT_TRUE(colliderOn("Fault2"));
  EXPECT_EQ(object("Fault2").tag(), "MiniFault");
  seconds(Scene4Collider::kWeldSeconds + 0.2);
  // On the way home, the third crack lies on its path.
  object("Fault3").setPosition(object("WelderCollider").position());
  frames(3);
  EXPECT_TRUE(colliderOn("Fault3"));
  seconds(Scene4Collider::kHomeSeconds + 0.2);
  EXPECT_TRUE(atHome());
  EXPECT_EQ(counter(), 2) << "one weld counted";
  EXPECT_FLOAT_EQ(alpha("Fault2"), 1.0f);
  EXPECT_EQ(count<s4_Drag1>("Welder"), 1);
  EXPECT_EQ(count<eng::BoxCollider>("Welder"), 1);
  seconds(2);
  EXPECT_TRUE(atHome()) << "no second trip home";
}

TEST_F(Welding, TheWelderComesBackWithTheColliderItHad) {
  const auto* box = object("Welder").get<eng::BoxCollider>();
  eng::Vec2 size = box->size, offset = box->offset;
  weldAt("Fault2");
  EXPECT_EQ(count<eng::BoxCollider>("Welder"), 0);
  seconds(Scene4Collider::kWeldSeconds + Scene4Collider::kHomeSeconds + 0.2);
  ASSERT_EQ(count<eng::BoxCollider>("Welder"), 1);
  box = object("Welder").get<eng::BoxCollider>();
  EXPECT_EQ(box->size.x, size.x);
  EXPECT_EQ(box->size.y, size.y);
  EXPECT_EQ(box->offset.x, offset.x);
  EXPECT_EQ(box->offset.y, offset.y);
}

// WelderAddDrag runs each time the welder is home; only at 4 does it retire it.
TEST_F(Welding, WelderAddDragDoesNothingUntilTheCounterIsFour) {
  for (int c : {0, 1, 2, 3, 5}) {
    GameManager::Instance().Counter = c;
    level().WelderAddDrag();
    frames(1);
    EXPECT_TRUE(object("Welder").active()) << c;
    EXPECT_EQ(count<scene4_DF>("Gol1"), 0) << c;
    EXPECT_EQ(counter(), c);
  }
  GameManager::Instance().Counter = Scene4::kWeldsDone;
  level().WelderAddDrag();
  frames(1);
  EXPECT_FALSE(object("Welder").active());
  EXPECT_EQ(counter(), 0);
  for (const char* gear : {"Gol1", "Gol2"}) {
    EXPECT_EQ(count<scene4_DF>(gear), 1) << gear;
    EXPECT_EQ(count<ButtonEffect>(gear), 1) << gear;
    EXPECT_TRUE(colliderOn(gear)) << gear;
  }
}

TEST_F(Welding, ThreeWeldsAndTwoGearsCloseTheBenchAndBringNext) {
  for (const char* fault : {"Fault1", "Fault2", "Fault3"}) {
    weldAt(fault);
    seconds(Scene4Collider::kWeldSeconds + Scene4Collider::kHomeSeconds + 0.2);
  }
  EXPECT_FALSE(object("Welder").active());
  for (const char* gear : {"Gol1", "Gol2"}) {
    eng::Vec3 at = grip(gear);
    press(at);
    dragTo(object(std::string(gear) + "a").position(), 6);
    release();
  }
  seconds(1.4);
  EXPECT_TRUE(object("MiniGameBg").active()) << "the bench stays 1.5 s";
  seconds(0.2);
  EXPECT_FALSE(object("MiniGameBg").active());
  seconds(1.6);
  EXPECT_FLOAT_EQ(object("NextButton").localScale().x, 1.0f);
  EXPECT_TRUE(colliderOn("NextButton"));
}

}  // namespace
}  // namespace game::testing
