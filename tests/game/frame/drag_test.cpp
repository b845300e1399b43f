// The drag mechanics every tool and item shares.
#include <gtest/gtest.h>

#include "engine/tween/tweener.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/levels/garage/s3_drag1.hpp"
#include "game/levels/kitchen/s2_drag1.hpp"
#include "game/levels/scene5/s5_drag1.hpp"
#include "game/levels/scene6/s6_drag1.hpp"
#include "game/levels/workshop/s4_drag1.hpp"
#include "level_fixture.hpp"

namespace game::testing {
namespace {

class DragMechanics : public LevelFixture {};

TEST_F(DragMechanics, KeepsTheGripPointAndLiesAtZWhileHeldThenGoesHome) {
  eng::Object& item = object("Item1");  // at (-3, -2, 1), order 3
  frames(1);                            // its drag starts
  // The grip is 0.2 right of and 0.1 above the item's centre at (-3, -2). The drag must keep that
  // offset, so a pointer at (0.2, 1.1) puts the item at (0, 1) instead of snapping its centre to
  // the pointer.
  press({-2.8f, -1.9f, 0});
  EXPECT_EQ(item.get<eng::Sprite>()->order, DragBase::kHeldOrder);
  dragTo({0.2f, 1.1f, 0});
  eng::Vec3 held = item.position();
  EXPECT_NEAR(held.x, 0.0f, 1e-4);
  EXPECT_NEAR(held.y, 1.0f, 1e-4);
  EXPECT_EQ(held.z, 0.0f);
  release();
  // Home is the full starting position, so the z of 1 that was flattened to 0 while held has to
  // come back too, along with the sorting order.
  EXPECT_EQ(item.position(), (eng::Vec3{-3, -2, 1}));
  EXPECT_EQ(item.get<eng::Sprite>()->order, 3);
  EXPECT_EQ(alpha("Arrow"), 0.0f);
}

TEST_F(DragMechanics, TheBasketSlidesOnItsLine) {
  eng::Object& item = object("Item2");
  // The rename comes before the first frame, so the drag already starts under the name the sliding
  // rule is for.
  item.setName("Basket");
  frames(1);
  press(item.position());
  // Pressing the centre makes the grip offset zero, so x follows the pointer directly: 9 stops at
  // 4, -9 stops at -4, and 1.5 passes unchanged. The pointer's y is ignored and the basket stays
  // at -2.1.
  struct {
    eng::Vec3 to, expected;
  } cases[] = {{{9, 4, 0}, {4, -2.1f, 0}}, {{-9, -4, 0}, {-4, -2.1f, 0}}, {{1.5f, 3, 0}, {1.5f, -2.1f, 0}}};
  for (auto& c : cases) {
    dragTo(c.to);
    EXPECT_NEAR(item.position().x, c.expected.x, 1e-4);
    EXPECT_FLOAT_EQ(item.position().y, c.expected.y);
  }
}

TEST_F(DragMechanics, DownArrowReplacesTheArrowsMotionInsteadOfAddingOne) {
  frames(1);
  auto* drag = object("Item1").get<Drag>();
  eng::Object& arrow = object("Arrow");
  drag->downArrow(1, 1);
  frames(2);
  drag->downArrow(3, 2);
  frames(1);
  int effects = 0;
  // A component marked destroyed can still be in the list, so it is left out of the count; what
  // matters is that one live effect remains after two calls.
  for (auto& c : arrow.components()) effects += dynamic_cast<DownArrowEffect*>(c.get()) != nullptr && !c->destroyed();
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(alpha("Arrow"), 1.0f);
  // One bob only: after a full half-period the arrow is 0.2 below where it was put.
  seconds(0.5);
  EXPECT_NEAR(arrow.position().x, 3.0f, 1e-5);
  EXPECT_NEAR(arrow.position().y, 1.8f, 1e-3);
}

TEST_F(DragMechanics, ClutterPointsTheHintArrowOverItsBasket) {
  eng::Object& item = object("Item1");
  item.setName("CarpetItem4");
  eng::Object& basket = object("TestBasketCollider");
  basket.setName("ToysBasketCollider");
  frames(1);
  press(item.position());
  frames(1);
  EXPECT_NEAR(object("Arrow").position().x, 4.0f, 1e-4);
  // The arrow belongs 0.75 above the collider at (4, -3), so at y = -2.25. The looser tolerance
  // leaves room for a frame of bobbing: 0.2 in half a second is about 0.007 per frame.
  EXPECT_NEAR(object("Arrow").position().y, -3.0f + 0.75f, 1e-2);
  EXPECT_EQ(alpha("Arrow"), 1.0f);
}

TEST_F(DragMechanics, AWobblePausedMidSwingKeepsItsTilt) {
  eng::Object& item = object("Item3");
  item.add<ButtonEffect>();
  frames(1);
  EXPECT_FLOAT_EQ(item.rotation(), 5.0f) << "the wobble starts by turning +5 degrees";
  frames(6);
  world.tweens().pauseAll(item.id());
  float tilt = item.rotation();
  frames(10);
  EXPECT_FLOAT_EQ(item.rotation(), tilt);
  // A tilt below the starting 5 degrees shows that the pause caught the wobble mid-swing, not
  // before it had moved.
  EXPECT_LT(tilt, 5.0f);
}

TEST_F(DragMechanics, AWobblingItemKeepsStillWhileHeldAndWobblesOnWhenLetGo) {
  eng::Object& item = object("Item1");
  item.add<ButtonEffect>();
  frames(10);
  press(item.position());
  // Read after the press, so this is the angle at which the hold stopped the wobble; the later
  // frames are compared with it exactly.
  float tilt = item.rotation();
  for (eng::Vec3 to : {eng::Vec3{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}) {
    dragTo(to);
    frames(5);
    EXPECT_FLOAT_EQ(item.rotation(), tilt) << "held, it does not wobble";
  }
  release();
  frames(5);
  EXPECT_NE(item.rotation(), tilt) << "let go, its wobble goes on";
}

TEST_F(DragMechanics, AComponentRemovedWhileHeldGetsNoRelease) {
  eng::Object& item = object("Item1");
  frames(1);
  press(item.position());
  dragTo({1, 1, 0});
  item.remove<Drag>();
  release();
  // Had the drag still handled the release, the item would have gone home to x = -3.
  EXPECT_NEAR(item.position().x, 1.0f, 1e-4) << "stays where it was let go";
}

// Each kind of drag keeps its own latest-started record, whose sort stays
// readable after the component is gone (the contact rules read it then).
template <class D>
void expectRemembered(eng::World& world, LastStartedDrag& latest, int order) {
  eng::Object& o = world.create("Probe");
  auto& sprite = *o.add<eng::Sprite>();
  // The order must be set before the frame below, in which the drag starts and records it as its
  // sort.
  sprite.order = order;
  o.add<D>();
  world.frame(1.0 / 60);
  EXPECT_EQ(latest.sort, order);
  EXPECT_NE(latest.component.get(), nullptr);
  o.remove<D>();
  world.frame(1.0 / 60);
  // The record's reference reads null once the component is gone, so code that runs later must use
  // the stored sort and not reach through the component.
  EXPECT_EQ(latest.component.get(), nullptr);
  EXPECT_EQ(latest.sort, order);
}

TEST_F(DragMechanics, EveryKindRemembersItsLatestStartedDragAndItsSort) {
  expectRemembered<Drag>(world, Drag::DragInstance, 7);
  expectRemembered<s2_Drag1>(world, s2_Drag1::S2DragInstance, 12);
  expectRemembered<s3_Drag1>(world, s3_Drag1::S3DragInstance, 13);
  expectRemembered<s4_Drag1>(world, s4_Drag1::S4DragInstance, 14);
  expectRemembered<s5_Drag1>(world, s5_Drag1::S5DragInstance, 15);
  expectRemembered<s6_Drag1>(world, s6_Drag1::S6DragInstance, 16);
  // Drag was recorded first, so a record shared between the kinds would now hold 16, the last
  // order used.
  EXPECT_EQ(Drag::DragInstance.sort, 7) << "the kinds do not share one record";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Which held objects a reaction row is for.
struct WhoCase {
  DragWho who;
  const char* name;
  const char* tag;
  // Put into the game manager's Counter before matching; it matters to rows with `current` set,
  // where a count of 3 accepts Plate3 and refuses Plate2.
  int counter;
  bool matches;
};

TEST(DragWhoTest, MatchesByNameFamilyTagOrTheCurrentNumber) {
  // Without a range the prefix must be the whole name, so Basket2 fails. With one, a plain number
  // from 1 to 11 must follow and end the name: 12 is out of range, 07 has a leading zero, 3x has a
  // tail, and a bare CarpetItem has no number.
  const WhoCase cases[] = {
      {{.prefix = "Basket"}, "Basket", "Untagged", 0, true},
      {{.prefix = "Basket"}, "Basket2", "Untagged", 0, false},
      {{.prefix = "CarpetItem", .from = 1, .to = 11}, "CarpetItem11", "Untagged", 0, true},
      {{.prefix = "CarpetItem", .from = 1, .to = 11}, "CarpetItem12", "Untagged", 0, false},
      {{.prefix = "CarpetItem", .from = 1, .to = 11}, "CarpetItem07", "Untagged", 0, false},
      {{.prefix = "CarpetItem", .from = 1, .to = 11}, "CarpetItem", "Untagged", 0, false},
      {{.prefix = "CarpetItem", .from = 1, .to = 11}, "CarpetItem3x", "Untagged", 0, false},
      {{.tag = "GarageTrash"}, "Anything", "GarageTrash", 0, true},
      {{.tag = "GarageTrash"}, "Anything", "Untagged", 0, false},
      {{.prefix = "Plate", .current = true}, "Plate3", "Untagged", 3, true},
      {{.prefix = "Plate", .current = true}, "Plate2", "Untagged", 3, false},
  };
  for (const WhoCase& c : cases) {
    GameManager::Instance().Counter = c.counter;
    EXPECT_EQ(c.who.matches(c.name, c.tag), c.matches) << c.name << " (counter " << c.counter << ")";
  }
  // The manager is shared by the whole process, so the counter is put back to keep the last row's
  // 3 out of later tests.
  GameManager::Instance().Counter = 0;
}

}  // namespace
}  // namespace game::testing
