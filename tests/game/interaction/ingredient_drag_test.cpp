// Ingredients dragged into a bowl, in a small kitchen corner: "Flour" with a
// label and sprinkles on it (a tiled sprite) and a shadow without a sprite,
// "Egg", the bowl and the hint arrow.
#include <gtest/gtest.h>

#include "engine/assets/lint.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/interaction/ingredient_drag.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class IngredientDrag : public PlayedWorld {
 protected:
  IngredientDrag() {
    world.scenes().set({"mixing"});
    world.setSceneSource(eng::assets::sceneFolder(MIXING_TEST_SCENES));
    EXPECT_TRUE(world.loadSceneNow("mixing"));
    frames(1);
  }
  DragMixIngredients* drag(std::string_view name) { return object(name).get<DragMixIngredients>(); }
  int order(std::string_view name) { return object(name).get<eng::Sprite>()->order; }
  // Picks the ingredient up off-centre and drops it so that its centre lands at `at`.
  void carry(std::string_view name, eng::Vec3 at) {
    eng::Vec3 grip{0.2f, -0.1f, 0};
    press(object(name).position() + grip);
    dragTo(at + grip, 3);
    release();
  }
};

TEST_F(IngredientDrag, TheFixtureLintsClean) {
  auto findings = eng::assets::lintScene(std::filesystem::path(MIXING_TEST_SCENES) / "mixing.json");
  for (auto& f : findings) ADD_FAILURE() << f.text;
}

TEST_F(IngredientDrag, FollowsTheFingerAndStaysWhereItIsLetGoOutsideTheBowl) {
  eng::Vec3 home = object("Egg").localPosition();
  EXPECT_EQ(drag("Egg")->pos, home);
  int before = order("Egg");
  press(object("Egg").position() + eng::Vec3{0.3f, 0.2f, 0});
  dragTo({-1, 0, 0});
  EXPECT_NEAR(object("Egg").position().x, -1.3f, 1e-4);
  EXPECT_NEAR(object("Egg").position().y, -0.2f, 1e-4);
  EXPECT_EQ(order("Egg"), DragMixIngredients::kHeldOrder) << "carried, it shows over everything";
  release();
  EXPECT_EQ(order("Egg"), before) << "let go, it is back at its own order";
  EXPECT_NEAR(object("Egg").position().x, -1.3f, 1e-4);
  EXPECT_NE(drag("Egg"), nullptr);
  EXPECT_EQ(alpha("Arrow"), 1);
}

// The bowl's opening runs from 1.16 to 2.31 across and 0.67 to 2.55 up; its
// edges are outside.
TEST_F(IngredientDrag, TheBowlTestCountsOnlyWhatLiesStrictlyInside) {
  struct {
    float x, y;
    bool in;
  } cases[] = {
      {1.16f, 1.5f, false}, {2.31f, 1.5f, false}, {1.7f, 0.67f, false}, {1.7f, 2.55f, false}, {1.17f, 1.5f, true},
      {2.30f, 1.5f, true},  {1.7f, 0.68f, true},  {1.7f, 2.54f, true},  {0.5f, 1.5f, false},  {1.7f, 3.0f, false},
  };
  for (auto& c : cases) {
    eng::Object& egg = object("Egg");
    egg.setPosition({c.x, c.y, 0});
    EXPECT_EQ(drag("Egg")->doBasicCollison(), c.in) << c.x << ", " << c.y;
    if (c.in) {
      frames(1);
      egg.add<eng::BoxCollider>();
      egg.add<DragMixIngredients>();
      egg.get<eng::Sprite>()->order = 70;
      frames(1);
    }
  }
}

TEST_F(IngredientDrag, DroppedInTheBowlItSinksAndCannotBePickedUpAgain) {
  carry("Egg", {1.7f, 1.6f, 0});
  EXPECT_EQ(drag("Egg"), nullptr);
  EXPECT_EQ(object("Egg").get<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(order("Egg"), 70 + DragMixIngredients::kSinkOrders);
  EXPECT_EQ(alpha("Arrow"), 0);
  eng::Vec3 dropped = object("Egg").position();
  press(dropped);
  dragTo({-2, -2, 0});
  release();
  EXPECT_EQ(object("Egg").position(), dropped);
}

TEST_F(IngredientDrag, ChangeOrderShiftsTheIngredientAndEverySpriteUnderIt) {
  drag("Flour")->changeOrder(7);
  EXPECT_EQ(order("Flour"), 67);
  EXPECT_EQ(order("FlourLabel"), 68);
  EXPECT_EQ(order("FlourSprinkles"), 71);  // tiled, two levels down
  EXPECT_EQ(object("FlourShadow").get<eng::Sprite>(), nullptr);
  carry("Flour", {2, 2, 0});
  EXPECT_EQ(order("Flour"), 17);
  EXPECT_EQ(order("FlourLabel"), 18);
  EXPECT_EQ(order("FlourSprinkles"), 21);
}

}  // namespace
}  // namespace game::testing
