// The bedroom scene as laid out: the dirt can be touched where it is seen,
// every hint points at what it means, and what comes in later starts and
// ends off screen.
#include <algorithm>

#include "bedroom_fixture.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/frame/room_steps.hpp"

namespace game::testing {
namespace {

// An upright box in world units, used for pictures, colliders and the screen alike so they can be
// compared directly.
struct Rect {
  float minX, minY, maxX, maxY;
  // Each side is cut off at 0, otherwise two negative sides of an inside-out box would multiply to
  // a positive area.
  float area() const { return std::max(0.0f, maxX - minX) * std::max(0.0f, maxY - minY); }
  // The slack forgives rounding at the edges: with 0.01, a box reaching x 7.505 still fits a
  // screen that ends at 7.5.
  bool contains(const Rect& r, float slack = 0.01f) const {
    return r.minX >= minX - slack && r.maxX <= maxX + slack && r.minY >= minY - slack && r.maxY <= maxY + slack;
  }
  bool contains(eng::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
  // Strict comparisons, so boxes that only share an edge do not overlap.
  bool overlaps(const Rect& r) const { return minX < r.maxX && r.minX < maxX && minY < r.maxY && r.minY < maxY; }
};

constexpr Rect kScreen{-7.5f, -5, 7.5f, 5};

// The bounds of the picture as drawn, turned with its object.
Rect spriteBox(const eng::Object& o) {
  // The object must have a sprite; there is no check for null here.
  const auto* s = o.get<eng::Sprite>();
  eng::Vec3 k = o.lossyScale();
  float w = s->size.x * k.x, h = s->size.y * k.y;
  // The pivot is a fraction of the size: a picture 2 wide with pivot 0.5 runs from -1 to 1 around
  // its object.
  float left = -s->pivot.x * w, bottom = -s->pivot.y * h;
  // Starts inside out, so the first corner replaces all four limits.
  Rect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (eng::Vec2 corner : {eng::Vec2{left, bottom}, {left + w, bottom}, {left, bottom + h}, {left + w, bottom + h}}) {
    // Corners turn about the pivot, which lies at the object's position. A 2 by 1 picture turned
    // by 90 degrees gives a box 1 wide and 2 high.
    eng::Vec2 c = eng::rotate(corner, o.rotation());
    eng::Vec3 p = o.position();
    r = {std::min(r.minX, p.x + c.x), std::min(r.minY, p.y + c.y), std::max(r.maxX, p.x + c.x),
         std::max(r.maxY, p.y + c.y)};
  }
  return r;
}

Rect colliderBox(const eng::Object& o) {
  eng::physics::Box b = o.get<eng::BoxCollider>()->worldBox();
  return {b.center.x - b.halfSize.x, b.center.y - b.halfSize.y, b.center.x + b.halfSize.x, b.center.y + b.halfSize.y};
}

class BedroomLayout : public Bedroom {};

TEST_F(BedroomLayout, EverySpotIsTouchedWhereItsDirtIsSeen) {
  for (const RoomStep& step : kRoomSteps)
    for (int n = step.firstSpot; n <= step.lastSpot; ++n) {
      eng::Object& spot = object(numbered(step.spotPrefix, n));
      SCOPED_TRACE(spot.name());
      auto* collider = spot.get<eng::BoxCollider>();
      EXPECT_TRUE(collider->enabled());
      EXPECT_TRUE(collider->isTrigger);
      Rect seen = spriteBox(spot), touched = colliderBox(spot);
      EXPECT_TRUE(kScreen.contains(seen));
      EXPECT_TRUE(seen.contains(touched));
      // The heart of the dirt: around the picture's middle, big enough to
      // hit, small enough that a rub across it leaves it (a web's picture is
      // mostly thin threads around its heart).
      EXPECT_TRUE(touched.contains(eng::Vec2{(seen.minX + seen.maxX) / 2, (seen.minY + seen.maxY) / 2}));
      EXPECT_GT(touched.area(), std::min(0.4f * seen.area(), 0.6f));
      EXPECT_EQ(alpha(spot.name()), 1.0f);
    }
}

TEST_F(BedroomLayout, EverySpotArrowPointsDownAtItsSpot) {
  for (const RoomStep& step : kRoomSteps)
    for (int n = step.firstSpot; n <= step.lastSpot; ++n) {
      eng::Object& spot = object(numbered(step.spotPrefix, n));
      // Arrows carry the number of their spot, so spot numbers have to run on from one room step
      // to the next without repeating.
      eng::Object& arrow = object(numbered("Arrow", n));
      SCOPED_TRACE(arrow.name());
      Rect a = spriteBox(arrow), dirt = colliderBox(spot);
      EXPECT_NEAR(arrow.position().x, spot.position().x, 0.05f);
      EXPECT_EQ(arrow.rotation(), 0.0f);
      EXPECT_TRUE(kScreen.contains(a));
      // Together with the next check this leaves a narrow band for the tip: for dirt centred at y
      // 2 whose collider ends at 2.4, between 2.0 and 2.5.
      EXPECT_GE(a.minY, spot.position().y) << "the tip stays above the middle of the dirt";
      EXPECT_LE(a.minY, dirt.maxY + 0.1f) << "and reaches down to it";
      EXPECT_EQ(alpha(arrow.name()), 0.0f);
    }
}

TEST_F(BedroomLayout, EachToolWorksWithAPartOfItselfAndStartsAndLeavesOffScreen) {
  for (const RoomStep& step : kRoomSteps) {
    eng::Object& tool = object(step.tool);
    SCOPED_TRACE(tool.name());
    // The rules object is a child named after its tool, so renaming one without the other breaks
    // the lookup.
    eng::Object* rules = tool.child(std::string(step.tool) + "Collider");
    ASSERT_TRUE(rules);
    EXPECT_TRUE(spriteBox(tool).contains(colliderBox(*rules)));
    EXPECT_TRUE(spriteBox(tool).contains(colliderBox(tool), 0.05f));
    EXPECT_GT(spriteBox(tool).minX, kScreen.maxX) << "waits off screen";
    eng::Vec3 home = tool.position();
    // Only x comes from the exit point; the tool keeps its own height and depth.
    tool.setPosition({scene1::kToolExit.x, home.y, home.z});
    EXPECT_LT(spriteBox(tool).maxX, kScreen.minX) << "leaves the screen";
    // At its place in the room the tool arrow points at it.
    tool.setPosition({0, home.y, home.z});
    Rect arrow = spriteBox(object("Arrow21"));
    // A point 0.2 under the middle of the arrow's lower edge: an arrow from x 1 to 2 that ends at
    // y 0.5 gives (1.5, 0.3).
    eng::Vec2 below{(arrow.minX + arrow.maxX) / 2, arrow.minY - 0.2f};
    EXPECT_TRUE(colliderBox(tool).contains(below));
    tool.setPosition(home);
  }
}

TEST_F(BedroomLayout, ClutterLiesOnScreenAndClearOfTheBasketsStops) {
  struct {
    const char* prefix;
    const char* basketCollider;
  } kinds[] = {{"CarpetItem", "ToysBasketCollider"}, {"Trash", "TrashBasketCollider"}};
  for (auto& kind : kinds) {
    Rect stop = colliderBox(object(kind.basketCollider));
    int items = 0;
    for (int n = 1; n <= 11; ++n) {
      eng::Object* item = world.findAny(numbered(kind.prefix, n));
      if (!item) continue;
      ++items;
      SCOPED_TRACE(item->name());
      EXPECT_TRUE(kScreen.contains(spriteBox(*item)));
      EXPECT_FALSE(colliderBox(*item).overlaps(stop)) << "it would drop in by itself";
      EXPECT_FALSE(item->get<eng::BoxCollider>()->enabled()) << "not before its basket is in";
    }
    EXPECT_GE(items, scene1::kItemsPerBasket) << kind.prefix;
  }
}

// The bin comes to its place in front of the bed: it stands on the floor,
// its foot well below the bed's, not on the covers.
TEST_F(BedroomLayout, TheBinStandsOnTheFloorInFrontOfTheBed) {
  eng::Object& bin = object("TrashBasket");
  bin.setPosition({-3.85f, -2.42f, 0});  // where it comes in
  EXPECT_LT(spriteBox(bin).minY, spriteBox(object("Bed")).minY - 0.5f);
}

// In place, the sheet bar shows each sheet whole inside its frame, and keeps
// clear of the corner buttons.
TEST_F(BedroomLayout, TheSheetBarHoldsItsSheetsInsideItsFrame) {
  object("BedSheetBar").setPosition({0, 0, 0});
  Rect bar = spriteBox(object("BedSheetBarBack"));
  constexpr float kFrame = 0.3f;  // the bar's rim, at each end
  Rect inside{bar.minX + kFrame, bar.minY, bar.maxX - kFrame, bar.maxY};
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(inside.contains(spriteBox(object(numbered("SheetChoice", n))))) << n;
  EXPECT_FALSE(bar.overlaps(colliderBox(object("BackButton"))));
}

// Opened, a curtain is gathered as it swings aside, and the right one stops
// clear of the rocket poster (in the room's picture, from x = 4.4).
TEST_F(BedroomLayout, OpenedCurtainsAreGatheredAndClearOfThePoster) {
  level().ArrangementButton(1);
  level().ArrangementButton(2);
  seconds(0.4);
  for (const char* curtain : {"ArrangementButton1", "ArrangementButton2"})
    EXPECT_NEAR(object(curtain).localScale().x, 0.6f, 1e-4) << curtain;
  constexpr float kPosterLeft = 4.4f;
  EXPECT_LT(spriteBox(object("ArrangementButton2")).maxX, kPosterLeft - 0.2f);
  EXPECT_GT(object("PosterStar1").position().x, kPosterLeft) << "what shines on the poster went with it";
}

TEST_F(BedroomLayout, WhatComesInLaterWaitsOffScreen) {
  for (const char* name : {"ToysBasket", "TrashBasket", "Panel", "ToolButton1", "CouchBarBack", "CouchChoice1",
                           "CouchChoice3", "BedSheetBarBack", "SheetChoice1", "SheetChoice4"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(spriteBox(object(name)).overlaps(kScreen));
  }
  // Next is hidden by a scale of 0 and not by its place, so the overlap check above does not cover
  // it.
  EXPECT_EQ(object("NextButton").localScale(), (eng::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace game::testing
