// How the bot picks what to tap on a small board of buttons: it reads only
// what shows, goes round the plain choices, takes what wobbles first and
// leaves the ways out alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/autoplay/autoplay.hpp"
#include "game/interaction/attention_effects.hpp"

namespace game::autoplay {
namespace {

class ChoiceBoard : public eng::Component {
 public:
  std::vector<int> chosen;
  void Choose(int n) { chosen.push_back(n); }
  static void describe(eng::TypeBuilder<ChoiceBoard>& t) { t.op("Choose", &ChoiceBoard::Choose); }
};

class Choices : public ::testing::Test {
 protected:
  Choices() {
    eng::registerEngineTypes();
    eng::Registry::global().add<ChoiceBoard>("ChoiceBoard");
    eng::Registry::global().add<ButtonEffect>("ButtonEffect");
    eng::Object& o = world.create("Board");
    board = o.add<ChoiceBoard>();
  }

  eng::Object& button(const char* name, int n, eng::Vec2 at, const char* art = "Test/Choice", int order = 10) {
    eng::Object& o = world.create(name);
    o.setLocalPosition({at.x, at.y, 0});
    auto* sprite = o.add<eng::Sprite>();
    sprite->resource = art;
    sprite->size = {1, 1};
    sprite->order = order;
    o.add<eng::BoxCollider>();
    auto* b = o.add<eng::Button>();
    b->target = world.find("Board");
    b->component = "ChoiceBoard";
    b->operation = "Choose";
    b->arg = n;
    return o;
  }

  void play(double seconds) {
    if (!player) player = &startPlaying(world, {});
    for (int i = 0; i < int(seconds * 60); ++i) world.frame(1.0 / 60);
  }

  eng::World world;
  ChoiceBoard* board = nullptr;
  Player* player = nullptr;
};

TEST_F(Choices, GoesRoundThePlainChoicesInReadingOrder) {
  button("Right", 2, {2, 1});
  button("Left", 1, {-2, 1});
  button("Below", 3, {0, -2});
  play(4);
  ASSERT_GE(board->chosen.size(), 6u);
  EXPECT_EQ(std::vector<int>(board->chosen.begin(), board->chosen.begin() + 6), (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST_F(Choices, TapsOnlyWhatAPlayerCouldSeeAndReach) {
  button("Plain", 1, {0, 0});
  button("Home", 91, {3, 3}, "Common/HomeButton");
  button("Sound", 92, {4, 3}, "Sound/SoundOn");
  button("Back", 93, {5, 3}, "Common/BackButton");
  button("Clear", 94, {-3, 0}).get<eng::Sprite>()->color.a = 0;
  button("Away", 95, {20, 0});
  button("Shrunk", 96, {-3, -3}).setLocalScale({0, 0, 0});
  button("Covered", 97, {3, -3});
  eng::Object& lid = world.create("Lid");
  lid.setLocalPosition({3, -3, 0});
  lid.add<eng::Sprite>()->order = 50;
  lid.add<eng::BoxCollider>()->size = {2, 2};
  button("Off", 98, {-5, 2}).get<eng::Button>()->setEnabled(false);
  play(3);
  ASSERT_FALSE(board->chosen.empty());
  for (int n : board->chosen) EXPECT_EQ(n, 1);
}

TEST_F(Choices, WhatWobblesComesFirst) {
  button("First", 1, {-2, 0});
  button("Second", 2, {0, 0});
  button("Wobbling", 3, {2, 0}).add<ButtonEffect>();
  play(2);
  ASSERT_FALSE(board->chosen.empty());
  for (int n : board->chosen) EXPECT_EQ(n, 3) << "the wobbling button is the one to use";
}

TEST_F(Choices, NothingToDoIsNoProgress) {
  button("Home", 91, {3, 3}, "Common/HomeButton");
  play(5);
  EXPECT_TRUE(board->chosen.empty());
  EXPECT_GE(player->secondsWithoutProgress(), 4.9);
}

// Progress is a screen never seen before, however many were seen: a picture
// that goes through many hundreds of looks and then round them again is
// progress the first time only.
TEST_F(Choices, ScreensSeenLongAgoAreStillNoProgress) {
  eng::Object& lamp = button("Lamp", 1, {3, 3}, "Common/HomeButton");
  auto* sprite = lamp.get<eng::Sprite>();
  play(0.1);
  constexpr int kLooks = 1500;  // past the first room of the fingerprint table
  auto showEachLook = [&] {
    for (int i = 0; i < kLooks; ++i) {
      sprite->resource = "Test/Lamp" + std::to_string(i);
      play(0.1);  // six frames: at least one fingerprint
      if (player->secondsWithoutProgress() > 0.2) return i;
    }
    return kLooks;
  };
  EXPECT_EQ(showEachLook(), kLooks) << "each new look is progress";
  double before = player->secondsWithoutProgress();
  EXPECT_LT(showEachLook(), 2) << "going round looks already seen is not";
  EXPECT_GT(player->secondsWithoutProgress(), before);
}

}  // namespace
}  // namespace game::autoplay
