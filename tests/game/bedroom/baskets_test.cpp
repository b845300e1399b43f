// The toys and the rubbish: the baskets come in, take eight items each and
// leave with every item of their kind aboard, collected or not.
#include "bedroom_fixture.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/box_collider.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/game_manager.hpp"

namespace game::testing {
namespace {

// Right edge of the view in world units. Positions are compared with it after 0.5 is taken off, so
// a toy at x 8.2 counts as gone (7.7) and one at 7.9 does not (7.4).
constexpr float kOffScreenX = 7.5f;

// Drag, wobble and collider are handed to the toys together, and only once the basket stands at
// its stop, about 2 s into the level.
TEST_F(Bedroom, TheToyBasketArrivesAndTheToysBecomeDraggable) {
  seconds(1.0);
  EXPECT_FALSE(object("CarpetItem1").get<Drag>()) << "nothing before the basket is in";
  // Brings the total to 2.1 s, just past the arrival.
  seconds(1.1);
  EXPECT_EQ(object("ToysBasket").position(), (eng::Vec3{3.95f, -2.75f, 0}));
  EXPECT_TRUE(object("ToysBasketCollider").active());
  for (int n = 1; n <= scene1::kItemsPerBasket; ++n) {
    eng::Object& toy = object(numbered("CarpetItem", n));
    EXPECT_TRUE(toy.get<Drag>()) << toy.name();
    EXPECT_TRUE(toy.get<ButtonEffect>()) << toy.name();
    EXPECT_TRUE(colliderOn(toy.name())) << toy.name();
  }
  EXPECT_FALSE(object("Trash1").get<Drag>()) << "the rubbish waits for its bin";
}

// Separates counting from collecting: the count ends at the eighth toy dropped, while the three
// toys never carried must still become children of the basket before it moves.
TEST_F(Bedroom, TheToyBasketLeavesAfterExactlyEightToysWithEveryToyAboard) {
  // Three more toys than the basket waits for, lying to its right.
  const eng::Vec3 extra[] = {{5.6f, -4.3f, 0}, {6.7f, -4.5f, 0}, {6.6f, -3.2f, 0}};
  for (int n = 9; n <= 11; ++n) {
    eng::Object& toy = world.create(numbered("CarpetItem", n));
    toy.setTag("BedRoomToys");
    // Toys 9, 10 and 11 take entries 0, 1 and 2.
    toy.setLocalPosition(extra[n - 9]);
    auto* sprite = toy.add<eng::Sprite>();
    sprite->resource = numbered("Scene1/Toy", n);
    sprite->size = {0.8f, 0.8f};
    sprite->order = 8;
    // Starts off like the colliders of the scene's own toys, which come on when the basket is in.
    toy.add<eng::BoxCollider>()->setEnabled(false);
  }
  seconds(2.1);
  // Stops one short, because the eighth drop sets Counter back to 0 and a full count of 8 could
  // not be read afterwards.
  for (int n = 1; n <= 7; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  EXPECT_EQ(GameManager::Instance().Counter, 7);
  // A toy loses its tag once it has been counted.
  EXPECT_EQ(object("CarpetItem3").tag(), "Untagged");
  EXPECT_EQ(world.log().lastLine(), " Basket and Toys Colliding ");
  carry("CarpetItem8", "ToysBasketCollider");
  EXPECT_EQ(GameManager::Instance().Counter, 0) << "the eighth toy ends the count";
  EXPECT_TRUE(object("CarpetItem9").get<Drag>()) << "toys 9 to 11 are still on the floor";

  seconds(2.0);  // ToysBasketOut, and a second later the basket sets off
  eng::Object& basket = object("ToysBasket");
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(object(numbered("CarpetItem", n)).parent(), &basket) << n;
  // The way out takes 1 s; the extra 0.05 s lets the last frame of the move land before the exact
  // comparison.
  seconds(1.05);
  EXPECT_EQ(basket.position(), (eng::Vec3{10, -2.75f, 0}));
  // The 0.5 is more than half the 0.8 width of the added toys, so the whole picture has to be past
  // the edge and not just its middle.
  for (int n = 1; n <= 11; ++n) EXPECT_GT(object(numbered("CarpetItem", n)).position().x - 0.5f, kOffScreenX) << n;
  EXPECT_FALSE(object("ToysBasketCollider").active());
  EXPECT_EQ(GameManager::Instance().Counter, 0) << "nothing more was counted on the way out";

  seconds(2.0);  // TrashBasketIn 1 s after the basket left, then 1 s in
  EXPECT_EQ(object("TrashBasket").position(), (eng::Vec3{-3.85f, -2.42f, 0}));
  EXPECT_TRUE(object("TrashBasketCollider").active());
  EXPECT_TRUE(object("Trash8").get<Drag>());
}

// Checks every frame and not only the end, since a toy that lagged behind the moving basket for a
// few frames would still finish in the right place.
TEST_F(Bedroom, ACollectedToyEndsInsideTheBasketAndStaysThereAsItLeaves) {
  seconds(2.1);
  for (int n = 1; n <= 8; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  eng::Object& basket = object("ToysBasket");
  eng::Object& last = object("CarpetItem8");
  // Follow the last toy from its drop until the basket has gone: it never
  // leaves the basket's picture.
  for (int f = 0; f < 200; ++f) {
    frames(1);
    // Taken afresh each frame because both objects move. The assertion stops at the first bad
    // frame, so a single slip does not report a failure for each frame after it.
    eng::Vec3 offset = last.position() - basket.position();
    ASSERT_LT(std::abs(offset.x), 1.3f) << "frame " << f;
    ASSERT_LT(std::abs(offset.y), 1.5f) << "frame " << f;
  }
}

TEST_F(Bedroom, AToyLetGoAwayFromTheBasketFliesBackWhereItLay) {
  seconds(2.1);
  // Read before the press, as the drag moves the toy from its first frame on.
  eng::Vec3 home = object("CarpetItem5").position();
  press(home);
  EXPECT_EQ(alpha("Arrow"), 1.0f) << "the hint arrow shows over the basket";
  // Far up and to the left of the basket, which stands at (3.95, -2.75), so the release cannot
  // count as a drop.
  dragTo({-5, 2, 0}, 4);
  release();
  EXPECT_EQ(object("CarpetItem5").position(), home);
  EXPECT_EQ(alpha("Arrow"), 0.0f);
  EXPECT_EQ(GameManager::Instance().Counter, 0);
}

// With one toy switched off the count can reach only 7, and nothing else sends the basket away: no
// timer takes over.
TEST_F(Bedroom, WithSevenToysTheLevelStopsWithTheBasketStillThere) {
  object("CarpetItem8").setActive(false);
  seconds(2.1);
  for (int n = 1; n <= 7; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  // Far longer than the roughly 5 s that the change from basket to bin takes after an eighth toy,
  // so a late departure would show.
  seconds(30);
  EXPECT_EQ(GameManager::Instance().Counter, 7);
  EXPECT_EQ(object("ToysBasket").position(), (eng::Vec3{3.95f, -2.75f, 0}));
  // The bin still waits at its starting x.
  EXPECT_EQ(object("TrashBasket").position().x, -10.0f);
  EXPECT_FALSE(object("Trash1").get<Drag>());
}

// The rubbish follows the same course as the toys, but the bin leaves to the left, to x -10, where
// the toy basket left to the right. Its departure is what brings in the panel with the tool
// buttons.
TEST_F(Bedroom, TheBinTakesEightPiecesOfRubbishThenThePanelComesIn) {
  seconds(2.1);
  for (int n = 1; n <= 8; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  seconds(5.1);  // out after 1 s, leaves after 1 more, the bin 1 s later, over 1 s
  for (int n = 1; n <= 8; ++n) carry(numbered("Trash", n), "TrashBasketCollider");
  EXPECT_EQ(world.log().lastLine(), " Basket and Trash Colliding ");
  seconds(2.0);
  // All eight are children of the bin before it sets off, so its move carries them along.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(object(numbered("Trash", n)).parent(), &object("TrashBasket")) << n;
  seconds(1.05);
  EXPECT_EQ(object("TrashBasket").position(), (eng::Vec3{-10, -2.42f, 0}));
  EXPECT_FALSE(object("TrashBasketCollider").active());
  seconds(2.0);  // ButtonsIn 1 s later, the panel over 1 s
  EXPECT_NEAR(object("LeftSideButton").position().x, 1.0f, 1e-5);
  EXPECT_TRUE(object("ToolButton1").get<ButtonEffect>());
  EXPECT_TRUE(colliderOn("ToolButton1"));
  EXPECT_FALSE(colliderOn("ToolButton2")) << "one button at a time";
}

}  // namespace
}  // namespace game::testing
