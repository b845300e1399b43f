// The progress a player can see: while a counted step is on, a row of pips at
// the top of the play view shows how many of its things are done, and it
// hides between steps. It lies inside the 3:2 view, clear of the corner
// buttons, and over nothing that a finger presses.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/box_collider.hpp"
#include "engine/physics/box.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/frame/step_counter.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class Level : public PlayedWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  int pipsShown() {
    int n = 0;
    for (int i = 1; i <= StepPips::kMostPips; ++i) n += alpha(numbered("Pip", i)) > 0;
    return n;
  }
  int pipsFull() {
    int n = 0;
    for (int i = 1; i <= StepPips::kMostPips; ++i)
      n += alpha(numbered("Pip", i)) > 0 && object(numbered("Pip", i)).get<eng::Sprite>()->resource == "Common/PipFull";
    return n;
  }
  void carry(std::string_view item, std::string_view to) {
    press(object(item).position());
    dragTo(object(to).position(), 6);
    frames(2);
    release();
    frames(2);
  }
};

class BedroomPips : public Level {};

TEST_F(BedroomPips, ThePipsFillAsToysGoInAndHideBetweenSteps) {
  openGameScene("scene1");
  EXPECT_EQ(pipsShown(), 0) << "nothing counted before the basket is in";
  EXPECT_EQ(alpha("StepBar"), 0.0f);
  seconds(2.5);
  EXPECT_EQ(pipsShown(), 8);
  EXPECT_EQ(pipsFull(), 0);
  EXPECT_EQ(alpha("CountToys"), 1.0f) << "the toys' picture beside the pips";
  EXPECT_EQ(object("CountToys").get<eng::Sprite>()->resource, object("CarpetItem1").get<eng::Sprite>()->resource);
  for (int n = 1; n <= 3; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  EXPECT_EQ(pipsFull(), 3);
  for (int n = 4; n <= 8; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  EXPECT_EQ(pipsShown(), 0) << "the step is done: the row goes";
  EXPECT_EQ(alpha("CountToys"), 0.0f);
  EXPECT_EQ(alpha("StepBar"), 0.0f);
}

class EveryLevelPips : public Level {};

TEST_P(EveryLevelPips, TheRowLiesInThePlayViewClearOfTheCornersAndOfAnythingPressed) {
  openGameScene(GetParam());
  eng::Object& row = object("StepPips");
  eng::Vec3 at = row.position();
  // The widest row: the picture and every pip, with the bar around them.
  const auto& pips = *row.get<StepPips>();
  float half = (pips.iconGap + pips.spacing * float(StepPips::kMostPips - 1) + 0.75f) / 2;
  float halfHeight = object("StepBar").get<eng::Sprite>()->size.y / 2;
  eng::physics::Box rowBox{.id = 0, .center = {at.x, at.y}, .halfSize = {half, halfHeight}, .angleDegrees = 0};
  const eng::Camera& camera = world.camera();
  EXPECT_LE(std::abs(at.x - camera.position.x) + half, camera.viewWidth() / 2);
  EXPECT_LE(std::abs(at.y - camera.position.y) + halfHeight, camera.viewHeight() / 2);
  auto overlaps = [&rowBox](const eng::physics::Box& b) { return eng::physics::overlaps(b, rowBox); };
  for (eng::Object* o : world.objects()) {
    if (!o->get<eng::Button>()) continue;
    if (auto* c = o->get<eng::BoxCollider>()) {
      EXPECT_FALSE(overlaps(c->worldBox())) << o->name() << " lies under the row";
    }
  }
  for (eng::Object* o : world.objects())
    if (const auto* step = o->get<StepCount>())
      for (int i = 0; i < step->found(); ++i)
        if (const eng::Object* thing = step->thing(i); thing && thing->get<eng::BoxCollider>()) {
          EXPECT_FALSE(overlaps(thing->get<eng::BoxCollider>()->worldBox())) << thing->name() << " lies under the row";
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelPips, ::testing::Values("scene1", "scene2", "scene3", "scene4"));

}  // namespace
}  // namespace game::testing
