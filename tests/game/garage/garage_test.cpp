// The garage played in a headless world: the basket's count and timing, the
// spots' eleventh touch, the Next button's two presses, and the car wash's
// tools at the contact that finishes each, with the colour chosen once.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/game_types.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/garage/s3_drag1.hpp"
#include "game/levels/garage/scene3.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

eng::World::SceneBuild garageScene(eng::World& w, const std::string& name) {
  if (name == "scene3") return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene3.json", w.log());
  return [](eng::World&) {};
}

class Garage : public PlayedWorld {
 protected:
  Garage() {
    world.scenes().set({"splash", "mainmenu", "loading", "selection", "scene3"});
    world.setSceneSource(garageScene);
    world.log().addSink([this](std::string_view line) { ++lines[std::string(line)]; });
    EXPECT_TRUE(world.loadSceneNow("scene3"));
    frames(1);
  }
  Scene3& level() { return *object("scene3").get<Scene3>(); }
  eng::Vec3 at(std::string_view name) { return object(name).position(); }
  bool holdable(std::string_view name) { return object(name).get<s3_Drag1>() != nullptr; }
  void untilHoldable(std::string_view name) {
    for (int i = 0; i < 900 && !(holdable(name) && colliderOn(name)); ++i) frames(1);
    ASSERT_TRUE(holdable(name)) << name << " never came to hand";
    frames(1);  // its drag starts
  }
  void carry(std::string_view item, eng::Vec3 to) {
    press(at(item));
    dragTo(to, 6);
    frames(2);
    release();
  }
  // Picks up the tool where it waits and moves it so that `rules` lies on `spot`.
  void takeTo(std::string_view tool, std::string_view rules, eng::Vec3 spot) {
    press(at(tool));
    eng::Vec3 grip = at(tool) - at(rules);
    dragTo(spot + grip, 8);
    frames(2);
  }
  // Off the spot by `away` and back, slowly enough for every physics step to see it.
  void scrub(eng::Vec3 spot, eng::Vec3 grip, eng::Vec3 away, int times) {
    for (int i = 0; i < times; ++i) {
      dragTo(spot + grip + away, 6);
      dragTo(spot + grip, 6);
    }
    frames(2);
  }
  // The garage half done by calls: straight to the car wash.
  void toTheCarWash() {
    level().NextCome();
    seconds(1.6);
    tap("NextButton");
    seconds(2.1);
  }
  void bringCarTool(int sideButton, std::string_view tool) {
    ASSERT_TRUE(colliderOn(numbered("SideButton", sideButton))) << "side button " << sideButton << " is lit";
    tap(numbered("SideButton", sideButton));
    untilHoldable(tool);
  }
  // How many contacts the tool makes on the car until its job takes it from the hand.
  int contactsToFinish(std::string_view tool, std::string_view rules, eng::Vec3 spot, std::string_view logLine) {
    int before = lines[std::string(logLine)];
    takeTo(tool, rules, spot);
    eng::Vec3 grip = at(tool) - at(rules);
    for (int i = 0; i < 80 && holdable(tool); ++i) scrub(spot, grip, {0, -1.6f, 0}, 1);
    release();
    return lines[std::string(logLine)] - before;
  }

  std::map<std::string, int> lines;
};

TEST_F(Garage, TheBasketLeavesOneAndAHalfSecondsAfterExactlyTheEleventhPiece) {
  eng::Vec3 into = at("Basket") + eng::Vec3{0, 0.5f, 0};
  for (int n = 1; n < Scene3::kTrash; ++n) carry(numbered("Trash", n), into);
  EXPECT_EQ(GameManager::Instance().Counter, Scene3::kTrash - 1);
  seconds(3);
  EXPECT_EQ(at("Basket").y, -2.55f) << "ten pieces are not the lot";
  carry("Trash11", into);
  EXPECT_EQ(GameManager::Instance().Counter, 0);
  EXPECT_EQ(object("Trash11").tag(), "Untagged");
  EXPECT_EQ(object("Trash11").get<eng::Sprite>()->order, s3_Drag1::S3DragInstance.sort);
  seconds(1.4);
  EXPECT_EQ(at("Basket").y, -2.55f);
  seconds(0.2);
  EXPECT_LT(at("Basket").y, -2.56f) << "it sets off";
  seconds(3);
  EXPECT_EQ(at("DustRemover"), Scene3::kToolAt) << "and the duster comes in";
}

// A tool that comes in does not wobble: the tool arrow points at it, goes
// while it is held and comes back when it is let go. Every tool of both halves.
TEST_F(Garage, ToolsComeInStillWithTheToolArrowOverThem) {
  auto expectStillUnderTheArrow = [this](std::string_view tool) {
    SCOPED_TRACE(std::string(tool));
    float turned = object(tool).rotation();
    seconds(0.5);
    EXPECT_EQ(object(tool).rotation(), turned) << "it keeps still";
    EXPECT_EQ(object(tool).get<ButtonEffect>(), nullptr);
    EXPECT_EQ(alpha("Arrow21"), 1.0f);
    EXPECT_NEAR(at("Arrow21").x, at(tool).x, 0.01f) << "over it";
    EXPECT_GT(at("Arrow21").y, at(tool).y);
    press(at(tool));
    frames(1);
    EXPECT_EQ(alpha("Arrow21"), 0.0f) << "in hand, the arrow waits";
    release();
    frames(1);
    EXPECT_EQ(alpha("Arrow21"), 1.0f);
  };
  level().BasketOut();
  untilHoldable("DustRemover");
  expectStillUnderTheArrow("DustRemover");
  level().DustRemoverOut();
  untilHoldable("WaterRemover");
  expectStillUnderTheArrow("WaterRemover");
  toTheCarWash();
  const char* carTools[] = {"Liquid", "Sponge", "Shower", "Towel"};
  for (int n = 1; n <= 4; ++n) {
    level().SideBtnCounter = n - 1;
    level().SideButtonsTrue();
    bringCarTool(n, carTools[n - 1]);
    expectStillUnderTheArrow(carTools[n - 1]);
  }
}

// The colour bar comes up to its place in front of the car, clear of the
// wheels it would cover.
TEST_F(Garage, TheColourBarInPlaceLeavesTheWheelsInSight) {
  toTheCarWash();
  level().SideBtnCounter = 4;
  level().SideButtonsTrue();
  level().SideButtons(5);
  seconds(1.1);
  auto box = [this](std::string_view name) {
    const auto* sprite = object(name).get<eng::Sprite>();
    eng::Vec3 p = object(name).position();
    return std::pair{p.y - sprite->size.y / 2, p.y + sprite->size.y / 2};
  };
  float barTop = box("ColourBarBack").second;
  for (const char* wheel : {"WashWheel1", "WashWheel2"}) EXPECT_GT(box(wheel).first, barTop) << wheel;
}

// The rubbish drops 3 below the basket's middle, deeper than its bottom: it
// fades as it sinks, and never shows below the basket.
TEST_F(Garage, RubbishSinksOutOfSightInTheBasket) {
  eng::Vec3 into = at("Basket") + eng::Vec3{0, 0.5f, 0};
  carry("Trash1", into);
  seconds(1.0);
  EXPECT_LT(at("Trash1").y, at("Basket").y - 1.3f) << "it has dropped below the basket's bottom";
  EXPECT_EQ(alpha("Trash1"), 0.0f);
}

// Ten touches fade a heap to just below 0 and put its arrow out; the
// eleventh counts it. Holding the duster still on it does nothing.
TEST_F(Garage, TheEleventhTouchCountsADustHeapAndHoldingStillDoesNothing) {
  level().BasketOut();
  untilHoldable("DustRemover");
  eng::Vec3 spot = at("Dust1");
  takeTo("DustRemover", "DustRemoveCollider", spot);
  EXPECT_FLOAT_EQ(alpha("Dust1"), 0.9f);
  EXPECT_EQ(alpha("Arrow1"), 1.0f);
  seconds(2);
  EXPECT_FLOAT_EQ(alpha("Dust1"), 0.9f) << "a touch that lasts is one touch";
  eng::Vec3 grip = at("DustRemover") - at("DustRemoveCollider");
  scrub(spot, grip, {0, -1.1f, 0}, 9);
  EXPECT_LT(alpha("Dust1"), 0.0f);
  EXPECT_EQ(alpha("Arrow1"), 0.0f) << "the arrow goes out with the dust";
  EXPECT_TRUE(colliderOn("Dust1")) << "but the heap is not counted yet";
  EXPECT_EQ(GameManager::Instance().Counter, 0);
  scrub(spot, grip, {0, -1.1f, 0}, 1);
  EXPECT_FALSE(colliderOn("Dust1"));
  EXPECT_EQ(GameManager::Instance().Counter, 1);
  EXPECT_EQ(object("Dust1").tag(), "GarageDust") << "a wiped heap keeps its tag";
  release();
}

TEST_F(Garage, ASecondPressOfNextWhileItShrinksCannotSkipTheCarWash) {
  level().NextCome();
  seconds(1.6);
  tap("NextButton");
  EXPECT_TRUE(object("CarCleaningPart").active());
  EXPECT_FALSE(object("GarageCleaningPart").active());
  EXPECT_FALSE(colliderOn("NextButton")) << "the button goes dead at the first press";
  tap("NextButton");
  frames(2);
  EXPECT_EQ(world.sceneName(), "scene3");
  EXPECT_EQ(world.prefs().getInt("Level4Lock"), 0);
  seconds(2.1);
  EXPECT_EQ(object("NextButton").localScale().x, 0.0f);
  EXPECT_TRUE(colliderOn("SideButton1")) << "the wash begins";
}

TEST_F(Garage, TheSecondNextAfterThePaintUnlocksTheWorkshop) {
  toTheCarWash();
  level().NextCome();
  seconds(1.6);
  tap("NextButton");
  frames(2);
  EXPECT_EQ(world.prefs().getInt("Level4Lock"), 1);
  EXPECT_EQ(world.sceneName(), "loading");
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
}

TEST_F(Garage, EscapeLoadsTheSplash) {
  world.input().releaseBack();
  frames(2);
  EXPECT_EQ(world.sceneName(), "splash");
}

// The sponge lays foam a tenth a touch and finishes on its eleventh; the
// shower rinses it and finishes on its twelfth, wetting every drop eleven
// times; the spray paints a twentieth a touch and finishes on its 21st.
TEST_F(Garage, EachCarToolFinishesOnTheContactAfterItsLayerIsDone) {
  toTheCarWash();
  eng::Vec2 paint = object("Car5").get<eng::BoxCollider>()->worldBox().center;
  eng::Vec3 car{paint.x, paint.y, 0};
  bringCarTool(1, "Liquid");
  takeTo("Liquid", "GarageLiquidCollider", at("LiquidSpot"));
  EXPECT_FALSE(holdable("Liquid")) << "the shampoo pours on its first touch";
  release();
  seconds(4.1);
  EXPECT_EQ(alpha("LiquidSpot"), 1.0f);
  seconds(1.2);
  bringCarTool(2, "Sponge");
  EXPECT_EQ(contactsToFinish("Sponge", "GarageSpongeCollider", car, " Garage Sponge Collider and Bubbles Colliding "),
            11);
  EXPECT_GE(alpha("Bubbles"), 1.0f);
  seconds(1.2);
  bringCarTool(3, "Shower");
  EXPECT_FALSE(object("ShampooBucket").active()) << "the bucket went as the shower's button lit";
  EXPECT_EQ(contactsToFinish("Shower", "GarageShowerCollider", car, " Garage Shower Collider and Bubbles Colliding "),
            12);
  EXPECT_LE(alpha("Bubbles"), 0.0f);
  EXPECT_FALSE(object("showersound").get<eng::AudioSource>()->isPlaying()) << "its water stops with it";
  for (int d = 1; d <= Scene3::kDrops; ++d) EXPECT_NEAR(alpha(numbered("Drop", d)), 1.1f, 1e-5f) << d;
  seconds(1.2);
  bringCarTool(4, "Towel");
  takeTo("Towel", "GarageTowelCollider", at("Drop4"));
  for (int i = 0; i < 80 && holdable("Towel"); ++i)
    scrub(at("Drop4"), at("Towel") - at("GarageTowelCollider"), {0, -1.6f, 0}, 1);
  release();
  EXPECT_LE(alpha("Drop4"), 0.0f);
  EXPECT_FALSE(holdable("Towel"));
  seconds(1.2);
  EXPECT_FALSE(object("Drop1").active()) << "the drops go as the colour button lights";
  tap("SideButton5");
  seconds(1.1);
  tap("Color2");
  untilHoldable("Spray");
  EXPECT_EQ(contactsToFinish("Spray", "GarageSprayCollider", car, " Garage Spray Collider and Car Colliding "), 21);
  EXPECT_GE(alpha("Car2"), 1.0f);
  EXPECT_EQ(level().SideBtnCounter, 4) << "until the spray has gone";
  seconds(1.1);
  EXPECT_EQ(level().SideBtnCounter, 0);
}

TEST_F(Garage, TheColourIsChosenOnceAndOnlyItsLayerTakesPaint) {
  toTheCarWash();
  level().SideBtnCounter = 4;
  level().SideButtonsTrue();
  tap("SideButton5");
  seconds(1.1);
  tap("Color5");
  tap("Color2");
  EXPECT_EQ(level().ColorNumber, 5);
  EXPECT_EQ(alpha("SprayColour5"), 1.0f);
  EXPECT_EQ(alpha("SprayColour2"), 0.0f);
  EXPECT_TRUE(object("Car5").active());
  EXPECT_FALSE(object("Car2").active());
  untilHoldable("Spray");
  // Another colour's layer under the spray takes nothing.
  object("Car3").setActive(true);
  eng::Vec2 paint = object("Car5").get<eng::BoxCollider>()->worldBox().center;
  eng::Vec3 car{paint.x, paint.y, 0};
  takeTo("Spray", "GarageSprayCollider", car);
  scrub(car, at("Spray") - at("GarageSprayCollider"), {0, -1.6f, 0}, 3);
  release();
  // Seven contacts of 0.05: the arrival and each scrub's return begin one,
  // and each scrub's rub inside the layer, in and out past its 1.2 side, one more.
  EXPECT_FLOAT_EQ(alpha("Car5"), 0.35f);
  EXPECT_EQ(alpha("Car3"), 0.0f);
}

// A colour number from a miswired button, or a short list of drops: the
// level says so and goes on as it was.
class GarageMiswired : public ::testing::Test {
 protected:
  GarageMiswired() {
    eng::registerEngineTypes();
    registerGameTypes();
    GameManager::resetForNewRun();
    world.scenes().set({"splash", "mainmenu", "loading", "selection", "scene3"});
    world.setSceneSource(garageScene);
    EXPECT_TRUE(world.loadSceneNow("scene3"));
    world.frame(1.0 / 60);
  }
  eng::World world;
};

TEST_F(GarageMiswired, AColourOutsideOneToSixChangesNothingAndIsLogged) {
  Scene3& level = *world.findAny("scene3")->get<Scene3>();
  level.ColorNumber = 3;
  for (int num : {0, 7, -1}) {
    int errors = world.log().errorCount();
    level.ColorSelection(num);
    EXPECT_EQ(world.log().errorCount(), errors + 1) << num;
    EXPECT_EQ(level.ColorNumber, 3) << num;
  }
  for (int k = 1; k <= Scene3::kColours; ++k) EXPECT_FALSE(world.findAny(numbered("Car", k))->active());
  level.DropsArray.resize(5);
  level.changeDrops(0.5f);
  EXPECT_EQ(world.findAny("Drop5")->get<eng::Sprite>()->color.a, 0.5f);
  EXPECT_EQ(world.findAny("Drop6")->get<eng::Sprite>()->color.a, 0.0f);
}

}  // namespace
}  // namespace game::testing
