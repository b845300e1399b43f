// The kitchen played in a headless world: its baskets, the stove's liquid
// and layers, and the sink's sponge, at the moments where a fault would
// show.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/game_types.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/ingredient_drag.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/kitchen/s2_drag1.hpp"
#include "game/levels/frame/contact_rules.hpp"
#include "game/levels/kitchen/scene2.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class Kitchen : public PlayedWorld {
 protected:
  Kitchen() {
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene2"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene2")
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene2.json", w.log());
      return [](eng::World&) {};
    });
    EXPECT_TRUE(world.loadSceneNow("scene2"));
    frames(1);
  }
  scene2& level() { return *object("scene2").get<scene2>(); }
  eng::Vec3 grip(std::string_view name) {
    eng::Vec2 c = object(name).get<eng::BoxCollider>()->worldBox().center;
    return {c.x, c.y, 0};
  }
  void carry(std::string_view item, std::string_view target) {
    press(grip(item));
    dragTo(object(target).position(), 4);
    frames(2);
    release();
  }
  void untilColliderOn(std::string_view name) {
    for (int i = 0; i < 1200 && !colliderOn(name); ++i) frames(1);
    ASSERT_TRUE(colliderOn(name)) << name;
  }
  int wobbles(std::string_view name) {
    int n = 0;
    for (const auto& c : object(name).components())
      if (!c->destroyed() && dynamic_cast<ButtonEffect*>(c.get())) ++n;
    return n;
  }
};

TEST_F(Kitchen, TheToysBasketLeavesASecondAfterTheEighthToyWhileToysStillSpin) {
  untilColliderOn("CarpetItem1");
  for (int n = 1; n <= scene2::kToys; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  eng::Object& last = object("CarpetItem8");
  EXPECT_EQ(last.parent(), &object("ToysBasketCollider")) << "a kitchen toy lands in the basket itself";
  EXPECT_LT(last.localRotation(), 2160.0f) << "the last toy is still spinning";
  float basketX = object("ToysBasket").position().x;
  // Its exit is called a second later, and it sets off a second after that.
  seconds(1.9);
  EXPECT_FLOAT_EQ(object("ToysBasket").position().x, basketX);
  seconds(0.4);
  EXPECT_GT(std::abs(object("ToysBasket").position().x - basketX), 0.1f) << "it sets off, toys aboard";
  for (int n = 1; n <= scene2::kToys; ++n) EXPECT_EQ(object(numbered("CarpetItem", n)).parent(), &object("ToysBasket"));
}

// Only the spot of this pass takes the liquid: the other one does nothing.
TEST_F(Kitchen, TheLiquidPoursOnlyOnTheSpotOfItsPass) {
  object("StovePop").setActive(true);
  object("StovePop").setLocalScale({1, 1, 1});
  GameManager::Instance().Counter = 0;
  level().StoveLiquidIn();  // pass 1
  untilColliderOn("StoveLiquid");
  frames(1);
  press(grip("StoveLiquid"));
  dragTo(object("StoveDust2").position(), 6);
  frames(2);
  EXPECT_TRUE(object("StoveLiquid").get<s2_Drag1>()) << "the second spot is not this pass's";
  EXPECT_TRUE(colliderOn("StoveDust2"));
  dragTo(object("StoveDust1").position(), 6);
  frames(2);
  EXPECT_FALSE(object("StoveLiquid").get<s2_Drag1>()) << "the first spot takes it";
  EXPECT_FALSE(colliderOn("StoveDust1"));
  EXPECT_EQ(world.log().lastLine(), " Stove Liquid and Stove Dust  Colliding ");
  release();
  seconds(2.1);
  EXPECT_EQ(object("StoveDust1").children().front()->localScale().x, 1.0f) << "the stain shows as it pours";
  seconds(3.1);
  EXPECT_EQ(GameManager::Instance().Counter, 2) << "and the second pass has begun";
}

// A sponge that scrubs plate after plate wobbles with one effect at a time.
TEST_F(Kitchen, TheSpongeWobblesOnceAtTheLastPlate) {
  object("SinkPop").setActive(true);
  GameManager::Instance().Counter = scene2::kPlates - 2;
  level().PickPlate();  // plate 6; racking it brings plate 7
  for (int round = 0; round < 2; ++round) {
    std::string plate = numbered("Plate", GameManager::Instance().Counter);
    untilColliderOn(plate);
    frames(1);
    carry(plate, "SinkCollider");
    untilColliderOn("SinkLiquid");
    frames(1);
    carry("SinkLiquid", "SinkCollider");
    untilColliderOn("SinkSpong");
    frames(1);
    EXPECT_EQ(wobbles("SinkSpong"), 1) << plate;
    press(grip("SinkSpong"));
    for (int stroke = 0; stroke < 40 && object("SinkSpong").get<s2_Drag1>(); ++stroke) {
      dragTo(object("SinkCollider").position(), 3);
      dragTo(object("SinkCollider").position() + eng::Vec3{0, -2.5f, 0}, 3);
    }
    release();
    EXPECT_GE(alpha("PlateJhaag1"), 1.0f) << "the foam is full";
    EXPECT_EQ(wobbles("SinkSpong"), 0) << "its wobble ends with its work";
    EXPECT_EQ(object("SinkSpong").localRotation(), 0.0f);
    seconds(1.5);
    tap("WaterButton");
    untilColliderOn(plate);
    // Racked: it snaps onto its place in the rack.
    press(grip(plate));
    dragTo(object(plate + "a").position(), 6);
    frames(2);
    release();
    EXPECT_EQ(alpha(plate + "a"), 1.0f) << plate << " is on the rack";
  }
}

// Beside the sink, a salad to toss while the plates wait: a vegetable let go
// over the bowl sinks into it for good, one let go elsewhere stays there and
// can be picked up again, and neither touches the plates' step.
TEST_F(Kitchen, TheSaladVegetablesGoIntoTheBowlBesideTheSink) {
  object("SinkPop").setActive(true);
  object("VrelCamera").setPosition({4.8f, 0, object("VrelCamera").position().z});
  frames(1);  // the camera follows its rig, so that a press lands where the sink is drawn
  GameManager::Instance().Counter = 0;
  level().PickPlate();
  untilColliderOn("Plate1");
  int bowlBack = object("SaladBowl").get<eng::Sprite>()->order;
  int bowlFront = object("SaladBowlFront").get<eng::Sprite>()->order;
  for (const char* veg : {"SaladCarrot", "SaladTomato", "SaladLettuce"}) {
    carry(veg, "SaladBowl");
    EXPECT_FALSE(object(veg).get<DragMixIngredients>()) << veg << " is in the bowl for good";
    int order = object(veg).get<eng::Sprite>()->order;
    EXPECT_GT(order, bowlBack) << veg;
    EXPECT_LT(order, bowlFront) << veg << " shows inside the bowl, behind its front";
    eng::Vec3 at = object(veg).position();
    EXPECT_FALSE(object(veg).get<eng::BoxCollider>()) << veg << " no longer takes a press";
    press(at);
    dragTo(at + eng::Vec3{-3, 2, 0}, 3);
    release();
    EXPECT_EQ(object(veg).position(), at) << veg << " cannot be taken out again";
  }
  EXPECT_TRUE(object("Plate1").get<s2_Drag1>()) << "the plate still waits to be washed";
  EXPECT_TRUE(colliderOn("SinkCollider"));
}

// A vegetable let go away from the bowl stays where it was dropped, still
// to be picked up.
TEST_F(Kitchen, AVegetableDroppedBesideTheBowlStaysToBePickedUp) {
  object("SinkPop").setActive(true);
  object("VrelCamera").setPosition({4.8f, 0, object("VrelCamera").position().z});
  frames(1);  // the camera follows its rig, so that a press lands where the sink is drawn
  frames(1);
  eng::Vec3 spot = object("SaladBowl").position() + eng::Vec3{-2.5f, 0.5f, 0};
  press(grip("SaladTomato"));
  dragTo(spot, 3);
  release();
  frames(1);
  EXPECT_TRUE(object("SaladTomato").get<DragMixIngredients>());
  eng::Vec2 now = object("SaladTomato").get<eng::BoxCollider>()->worldBox().center;
  EXPECT_NEAR(now.x, spot.x, 1e-3);
  EXPECT_NEAR(now.y, spot.y, 1e-3);
}

// After the seventh plate the sink closes and Next grows in once more, as it
// did after the third.
TEST_F(Kitchen, AfterTheSeventhPlateTheSinkClosesAndNextComesAgain) {
  object("SinkPop").setActive(true);
  GameManager::Instance().Counter = scene2::kPlates;
  level().PickPlate();
  seconds(1.05);
  EXPECT_FALSE(object("SinkPop").active()) << "the sink pop-up has shrunk away";
  seconds(2.6);  // Next a second later, growing for 1.5 s
  EXPECT_FLOAT_EQ(object("NextButton").localScale().x, 1.0f);
  EXPECT_TRUE(colliderOn("NextButton"));
  tap("NextButton");
  EXPECT_EQ(world.prefs().getInt("Level3Lock"), 1);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Layers laid down or rinsed away in steps of 0.05: from 0 the 21st contact
// finishes a layer (20 leave it at 1.0000001, still below the done test's
// next contact), and from 1 the rinse's 21st contact does.
TEST(KitchenLayers, AStepOfAFiftiethFinishesOnTheTwentyFirstContact) {
  eng::World world;
  eng::Object& layer = world.create("StoveJhaag");
  layer.add<eng::Sprite>()->color = eng::Color::white(0);
  layer.add<eng::BoxCollider>();
  world.create("soapsound");
  int contacts = 1;
  while (scrubUpOnContact(world, layer, 0.05f) == SpotState::Cleaning) ++contacts;
  EXPECT_EQ(contacts, 21);
  EXPECT_FALSE(layer.get<eng::BoxCollider>()->enabled()) << "a finished layer takes no more contacts";
  layer.get<eng::BoxCollider>()->setEnabled(true);
  contacts = 1;
  while (fadeOnContact(world, layer, 0.05f) == SpotState::Cleaning) ++contacts;
  EXPECT_EQ(contacts, 21);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A plate the scene does not list is refused with a named error, and the
// game goes on.
TEST(KitchenFaults, APlatePastTheListIsReportedNotReached) {
  eng::registerEngineTypes();
  registerGameTypes();
  GameManager::resetForNewRun();
  eng::World world;
  std::vector<std::string> errors;
  world.log().addErrorSink([&errors](std::string_view line) { errors.emplace_back(line); });
  world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene2"});
  world.setSceneSource(eng::assets::sceneFolder(SPOTLESS_SCENES));
  ASSERT_TRUE(world.loadSceneNow("scene2"));
  world.frame(1.0 / 60);
  auto* kitchen = world.findAny("scene2")->get<scene2>();
  kitchen->PlateArray.resize(5);
  world.findAny("SinkPop")->setActive(true);
  GameManager::Instance().Counter = 5;
  const int order = world.findAny("Plate6")->get<eng::Sprite>()->order;
  kitchen->PickPlate();  // plate 6, which the list does not hold
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("no plate 6 in PlateArray (5 set)"), std::string::npos) << errors.front();
  EXPECT_EQ(world.findAny("Plate6")->get<eng::Sprite>()->order, order) << "nothing was raised";
  for (int i = 0; i < 10; ++i) world.frame(1.0 / 60);
}

}  // namespace
}  // namespace game::testing
