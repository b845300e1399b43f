// Lights that blink: the steady one and the twinkle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/sprite.hpp"
#include "game/interaction/blink_effects.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class BlinkEffects : public PlayedWorld {
 protected:
  eng::Sprite& light() {
    eng::Object& o = world.create("Light");
    auto* sprite = o.add<eng::Sprite>();
    sprite->color = eng::Color::white(0.5f);
    return *sprite;
  }
  // How many frames in a row the sprite showed or hid, over `count` frames.
  std::vector<int> runs(const eng::Sprite& sprite, int count, bool shown) {
    std::vector<int> found;
    int run = 0;
    for (int i = 0; i < count; ++i) {
      frames(1);
      bool on = sprite.color.a == 1;
      if (on == shown) {
        ++run;
      } else if (run > 0) {
        found.push_back(run);
        run = 0;
      }
    }
    return found;
  }
};

TEST_F(BlinkEffects, ReadyShowsAndHidesItsSpriteForAFifthOfASecondEach) {
  eng::Sprite& sprite = light();
  sprite.object().add<ReadyEffect>();
  std::vector<int> shown = runs(sprite, 600, true), hidden = runs(sprite, 600, false);
  ASSERT_GE(shown.size(), 20u);
  ASSERT_GE(hidden.size(), 20u);
  for (int r : shown) EXPECT_EQ(r, 12);
  for (int r : hidden) EXPECT_EQ(r, 12);
}

// Over ten minutes the twinkle draws some twelve hundred phases; with
// lengths spread evenly under a second, some are shorter than a frame.
// Such a phase must still show the star for one frame, never skip it, and
// no phase lasts a second or more.
TEST_F(BlinkEffects, ATwinkleOfNoLengthFlashesForASingleFrameAndNoPhaseLastsASecond) {
  world.random().reseed(11);
  eng::Sprite& sprite = light();
  auto* blink = sprite.object().add<BlinkEffect>();
  frames(1);
  EXPECT_EQ(sprite.color.a, 0);  // it starts hidden
  std::vector<int> shown = runs(sprite, 36000, true);
  ASSERT_GE(shown.size(), 500u);
  EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), 1);
  EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 60);
  EXPECT_GE(blink->time, 0.0f);
  EXPECT_LT(blink->time, 1.0f);
}

TEST_F(BlinkEffects, BlinkingEndsWithTheComponent) {
  eng::Sprite& sprite = light();
  auto* ready = sprite.object().add<ReadyEffect>();
  seconds(0.3);
  float left = sprite.color.a;
  ready->destroy();
  seconds(2);
  EXPECT_EQ(sprite.color.a, left);
}

}  // namespace
}  // namespace game::testing
