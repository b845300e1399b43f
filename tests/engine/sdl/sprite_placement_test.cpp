// A picture lands where its object is, with its pivot on the object's
// position, turned, scaled and mirrored as the object is.
#include <gtest/gtest.h>

#include "engine/backends/sdl/art_cache.hpp"
#include "engine/backends/common/sprite_placement.hpp"

namespace {

using eng::Placement;
using eng::Pose;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;
using eng::ViewMapping;

// 1200x800 output for a 1500x1000 screen and a 15x10 unit view: 80 px per unit,
// the world's origin at (600, 400).
struct PlacementTest : ::testing::Test {
  eng::Camera camera;
  // The output has 1200 / 1500 = 0.8 pixels per screen unit and a world unit spans 100 of those,
  // hence the 80 pixels that the expected rectangles below are written in.
  ViewMapping view{{1200, 800}, {1200, 800}, {1500, 1000}};
  Placement place(Pose pose, Vec2 units, Vec2 pivot = {0.5f, 0.5f}, bool flipX = false, float fill = 1) {
    return eng::placePicture(pose, units, pivot, flipX, fill, camera, view);
  }
};

// Tolerance is a thousandth of a pixel, for float rounding. Failures are reported at these lines,
// so the callers with tables add a trace naming the case.
void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.w, expected.w, 1e-3f);
  EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

TEST_F(PlacementTest, PivotSitsOnTheObjectsPosition) {
  // The pivot is a fraction of the picture with y running upwards, while the screen's y runs down.
  // A pivot of y = 1 thus hangs the picture below the object, from 400 down, and y = 0 stands it
  // on top, from 320 to 400.
  struct {
    const char* name;
    Vec2 pivot;
    Rect target;
  } cases[] = {
      {"centre", {0.5f, 0.5f}, {600 - 80, 400 - 40, 160, 80}},
      {"top edge", {0.5f, 1}, {600 - 80, 400, 160, 80}},
      {"bottom left", {0, 0}, {600, 400 - 80, 160, 80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Placement p = place({}, {2, 1}, c.pivot);
    expectRect(p.target, c.target);
    // The turning centre is relative to the target's corner, so the two together give the object's
    // place on screen: 520 + 80 = 600 for the centred case.
    EXPECT_NEAR(p.target.x + p.centre.x, 600, 1e-3f);
    EXPECT_NEAR(p.target.y + p.centre.y, 400, 1e-3f);
  }
}

TEST_F(PlacementTest, ScaleAndPositionMoveAndGrowIt) {
  Placement p = place({{1, -2, 0}, 0, {2, 3, 1}}, {1, 1});
  // The object is at (600 + 80, 400 + 160) = (680, 560), as y = -2 lies below the origin. The
  // scaled size is 160 x 240, and half of it is taken off for the centred pivot, giving a corner
  // at (600, 440).
  expectRect(p.target, {600 + 80 - 80, 400 + 160 - 120, 160, 240});
}

TEST_F(PlacementTest, CounterClockwiseWorldTurnIsAClockwiseScreenAngleTheOtherWay) {
  EXPECT_FLOAT_EQ(place({{}, 30, {1, 1, 1}}, {1, 1}).angle, -30);
}

TEST_F(PlacementTest, MirroringFlipsThePictureAboutThePivot) {
  struct {
    const char* name;
    Vec3 scale;
    bool flipX;
    bool mirrorX, mirrorY;
    Rect target;
  } cases[] = {
      {"negative x scale", {-1, 1, 1}, false, true, false, {600 - 160, 400 - 80, 160, 80}},
      {"flipX", {1, 1, 1}, true, true, false, {600 - 160, 400 - 80, 160, 80}},
      {"flipX of a mirrored object is upright", {-1, 1, 1}, true, false, false, {600, 400 - 80, 160, 80}},
      {"negative y scale", {1, -1, 1}, false, false, true, {600, 400, 160, 80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Placement p = place({{}, 0, c.scale}, {2, 1}, {0, 0}, c.flipX);
    EXPECT_EQ(p.mirrorX, c.mirrorX);
    EXPECT_EQ(p.mirrorY, c.mirrorY);
    expectRect(p.target, c.target);
  }
}

TEST_F(PlacementTest, FillShowsThePicturesLeftPart) {
  struct {
    const char* name;
    Vec3 scale;
    Rect target;
  } cases[] = {
      {"upright: the left of the screen", {1, 1, 1}, {600 - 80, 400 - 40, 40, 80}},
      {"mirrored: the picture's left is on the right", {-1, 1, 1}, {600 + 80 - 40, 400 - 40, 40, 80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Placement p = place({{}, 0, c.scale}, {2, 1}, {0.5f, 0.5f}, false, 0.25f);
    EXPECT_FLOAT_EQ(p.sourceWidth, 0.25f);
    expectRect(p.target, c.target);
    // The centre may lie outside the strip: it is 80 in a target 40 wide when upright, and -40
    // when mirrored.
    EXPECT_NEAR(p.target.x + p.centre.x, 600, 1e-3f) << "it still turns about the object";
  }
}

// The view is 1200x800 at 80 px a unit; a backdrop of 15x10 units fills it.
TEST_F(PlacementTest, OnlyAnUprightWholePictureOverTheWholeViewCoversIt) {
  struct {
    const char* name;
    Pose pose;
    Vec2 units;
    float fill;
    bool covers;
  } cases[] = {
      {"a backdrop the size of the view", {}, {15, 10}, 1, true},
      {"a larger one", {}, {20, 12}, 1, true},
      {"a turn of whole circles", {{}, 360, {1, 1, 1}}, {15, 10}, 1, true},
      {"mirrored", {{}, 0, {-1, 1, 1}}, {15, 10}, 1, true},
      {"a pixel short on the right", {{-0.5f / 80, 0, 0}}, {15, 10}, 1, false},
      {"slightly turned", {{}, 1, {1, 1, 1}}, {20, 12}, 1, false},
      {"a loading bar not yet full", {}, {20, 12}, 0.99f, false},
      {"smaller than the view", {}, {14, 10}, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::coversWhole(place(c.pose, c.units, {0.5f, 0.5f}, false, c.fill), view.viewport()), c.covers);
  }
}

TEST(ArtLadder, RoundsUpByLessThanAStepAndReusesSizes) {
  int previous = 0, sizes = 0;
  for (int px = 1; px <= 3000; ++px) {
    // The second argument is the largest size allowed. The loop stays below it, so a rung is never
    // smaller than what was asked; for 160 pixels it is at most 160 + 10 + 1 = 171.
    int rung = eng::sdl::ladderPixels(float(px), 4096);
    ASSERT_GE(rung, px);
    ASSERT_LE(rung, px + px / 16 + 1) << px;
    ASSERT_GE(rung, previous);
    // Adds one whenever the rung changes, which counts distinct sizes because rungs never go down.
    sizes += rung != previous;
    previous = rung;
  }
  EXPECT_LT(sizes, 200) << "a pulsing picture would make too many textures";
  // Above the limit the cap wins, and the result is smaller than the size asked for.
  EXPECT_EQ(eng::sdl::ladderPixels(9000, 4096), 4096);
}

}  // namespace
