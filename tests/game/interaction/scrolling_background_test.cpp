// The scrolling background band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/sprite.hpp"
#include "engine/render/particle_effect.hpp"
#include "game/interaction/scrolling_background.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class ScrollingBackground : public PlayedWorld {
 protected:
  ScrollingBackground() {
    for (const char* name : {"collision", "partical1"}) world.create(name).add<eng::ParticleEffect>()->order = 3;
    eng::Object& band = world.create("Band");
    sprite = band.add<eng::Sprite>();
    sprite->textureOffset = {0.3f, 0.6f};  // where another screen left the art
    scroller = band.add<bgScrollling>();
    scroller->speed = 0.25f;
  }
  eng::Sprite* sprite;
  bgScrollling* scroller;
};

TEST_F(ScrollingBackground, SlidesItsArtAtItsSpeedWrappingRound) {
  frames(1);
  EXPECT_EQ(scroller->savedOffset, (eng::Vec2{0.3f, 0.6f}));
  seconds(3);  // 0.25 widths a second from the start of the run
  double t = world.time().time;
  EXPECT_NEAR(sprite->textureOffset.x, std::fmod(t * 0.25, 1.0), 1e-6);
  EXPECT_EQ(sprite->textureOffset.y, 0);
  seconds(1);
  EXPECT_NEAR(sprite->textureOffset.x, std::fmod((t + 1) * 0.25, 1.0), 1e-6);
  EXPECT_LT(sprite->textureOffset.x, 0.3f);  // it wrapped past the right edge
}

// A phone left on the menu for six hours: each frame must still slide the
// art by the same small step, not jump about as a float of the whole time would.
TEST_F(ScrollingBackground, StaysSmoothAfterSixHours) {
  frames(1);
  world.frame(6 * 3600);
  float last = sprite->textureOffset.x;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    float step = sprite->textureOffset.x - last;
    if (step < 0) step += 1;  // wrapped round
    EXPECT_NEAR(step, 0.25 / 60, 1e-5) << "frame " << i;
    last = sprite->textureOffset.x;
  }
}

TEST_F(ScrollingBackground, PutsTheArtBackWhereItFoundItWhenSwitchedOff) {
  seconds(1);
  ASSERT_NE(sprite->textureOffset, (eng::Vec2{0.3f, 0.6f}));
  scroller->setEnabled(false);
  EXPECT_EQ(sprite->textureOffset, (eng::Vec2{0.3f, 0.6f}));
  scroller->setEnabled(true);
  seconds(1);
  scroller->object().setActive(false);
  EXPECT_EQ(sprite->textureOffset, (eng::Vec2{0.3f, 0.6f}));
}

TEST_F(ScrollingBackground, PlaysItsTwoEffectsAtOrderFifty) {
  frames(1);
  for (const char* name : {"collision", "partical1"}) {
    auto* effect = object(name).get<eng::ParticleEffect>();
    EXPECT_TRUE(effect->isPlaying()) << name;
    EXPECT_EQ(effect->order, bgScrollling::kParticleOrder) << name;
  }
}

// Sixty lines a second would drown a real log: the offset is logged once,
// and after that only to a developer who listens for debug lines.
TEST_F(ScrollingBackground, LogsItsOffsetOnceAndEveryFrameOnlyAtDebugLevel) {
  std::vector<std::string> lines, debug;
  world.log().addSink([&](std::string_view l) { lines.emplace_back(l); });
  world.log().addDebugSink([&](std::string_view l) { debug.emplace_back(l); });
  seconds(2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("X1 :", 0), 0u) << lines[0];
  EXPECT_EQ(debug.size(), 119u);
  EXPECT_EQ(debug.back().rfind("X1 :", 0), 0u);
}

}  // namespace
}  // namespace game::testing
