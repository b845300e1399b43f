// Decoration that changes every frame: the coin's turn, the drift, the
// picture kept on top.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/sprite.hpp"
#include "game/interaction/frame_motions.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

// Puts one motion component on a fresh object, steps the world by frames or seconds, and compares
// the resulting scale, position or sprite order with worked values. Nothing moves between steps,
// so each expectation depends on how much time has been played before it.
class FrameMotions : public PlayedWorld {};

TEST_F(FrameMotions, RotateTurnsAboutTheUprightAxisAtAHundredDegreesASecondKeepingItsTilt) {
  eng::Object& coin = world.create("Coin");
  coin.setLocalScale({2, 1, 1});
  coin.setLocalRotation(10);
  auto* rotate = coin.add<Rotate>();  // it turns from its first frame on
  struct {
    double at;
    float width;
  } cases[] = {{0.9, 0}, {0.9, -2}, {0.9, 0}, {0.9, 2}};
  for (auto& c : cases) {
    seconds(c.at);
    EXPECT_NEAR(coin.localScale().x, c.width, 2e-2) << "angle " << rotate->angle.y;
    EXPECT_FLOAT_EQ(coin.localRotation(), 10);
  }
  rotate->destroy();
  frames(1);
  eng::Vec3 left = coin.localScale();
  seconds(1);
  EXPECT_EQ(coin.localScale(), left);
}

TEST_F(FrameMotions, ScrollScriptDriftsAlongItsOwnAxes) {
  struct {
    float tilt;
    eng::Vec2 speed, direction;
    eng::Vec2 afterASecond;
  } cases[] = {
      {0, {3, 0}, {-1, 0}, {-3, 0}},      // the default: left at 3 a second
      {90, {3, 0}, {-1, 0}, {0, -3}},     // turned a quarter, its left is down
      {0, {0, 0.5f}, {0, 1}, {0, 0.5f}},  // a bubble rising
  };
  for (auto& c : cases) {
    eng::Object& o = world.create("Cloud");
    o.setRotation(c.tilt);
    auto* scroll = o.add<ScrollScript>();
    scroll->speed = c.speed;
    scroll->direction = c.direction;
    // Start-up falls in this frame, so the second measured next holds steady drift only.
    frames(1);
    eng::Vec3 from = o.position();
    seconds(1);
    EXPECT_NEAR(o.position().x - from.x, c.afterASecond.x, 1e-3);
    EXPECT_NEAR(o.position().y - from.y, c.afterASecond.y, 1e-3);
    o.destroy();
  }
}

TEST_F(FrameMotions, SortingMangerKeepsItsImageOnTopWhateverElseSetsIt) {
  eng::Object& picture = world.create("Bubble");
  auto* sprite = picture.add<eng::Sprite>();
  sprite->order = 4;
  world.create("Keeper").add<sortingManger>()->image = &picture;
  frames(1);
  EXPECT_EQ(sprite->order, sortingManger::kOnTop);
  // A second overwrite shows that the order is put back while running, not just once at the start.
  sprite->order = 12;
  frames(1);
  EXPECT_EQ(sprite->order, sortingManger::kOnTop);
}

TEST_F(FrameMotions, SortingMangerWithNoImageSaysSoOnceAndDoesNothing) {
  world.create("Keeper").add<sortingManger>();
  // The logged error arrives as a test failure; this macro absorbs exactly one, so a repeat would
  // fail here too.
  EXPECT_NONFATAL_FAILURE(seconds(1), "sortingManger on \"Keeper\"");
  EXPECT_EQ(world.log().errorCount(), 1) << "not once more every frame";
}

}  // namespace
}  // namespace game::testing
