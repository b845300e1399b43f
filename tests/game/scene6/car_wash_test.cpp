// The sixth level in a headless world: how many contacts the sponge and the
// shower take, the bottle's single pour, a side button with no tool, and
// where Next leads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/scene_file.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/drag.hpp"
#include "game/levels/scene6/s6_drag1.hpp"
#include "game/levels/scene6/scene6.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class CarWash : public PlayedWorld {
 protected:
  CarWash() {
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene6"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene6")
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene6.json", w.log());
      return [](eng::World&) {};
    });
    EXPECT_TRUE(world.loadSceneNow("scene6"));
    seconds(0.6);  // the first side button comes on
  }
  Scene6& level() { return *object("scene6").get<Scene6>(); }
  // The step's side button is pressed and its tool lands, in hand's reach.
  void callTool(int num) {
    level().SideBtnCounter = num - 1;
    level().SideButtonsTrue();
    level().SideButtons(num);
    seconds(1.1);
  }
  // The tool's rules object onto `target` for one physics step, then well
  // apart, so that the next touch is a new contact.
  void touch(std::string_view rules, std::string_view target) {
    eng::Object& r = object(rules);
    eng::Object& tool = *r.parent();
    eng::Vec2 c = object(target).get<eng::BoxCollider>()->worldBox().center;
    tool.setPosition(eng::Vec3{c.x, c.y, 0} - (r.position() - tool.position()));
    frames(2);
    tool.setPosition({9, 6, 0});
    frames(2);
  }
};

// Each tool comes in still, with the tool arrow over it until it is taken up.
TEST_F(CarWash, ToolsComeInStillWithTheToolArrowOverThem) {
  const char* tools[] = {"Liquid", "Sponge", "Shower", "Towel", "Shiner"};
  for (int num = 1; num <= 5; ++num) {
    const char* tool = tools[num - 1];
    SCOPED_TRACE(tool);
    callTool(num);
    float turned = object(tool).rotation();
    seconds(0.5);
    EXPECT_EQ(object(tool).rotation(), turned) << "it keeps still";
    EXPECT_EQ(alpha("Arrow21"), 1.0f);
    EXPECT_NEAR(object("Arrow21").position().x, object(tool).position().x, 0.01f);
    press(object(tool).position());
    frames(1);
    EXPECT_EQ(alpha("Arrow21"), 0.0f);
    release();
    frames(1);
    EXPECT_EQ(alpha("Arrow21"), 1.0f);
    object(tool).setPosition({20, 0, 0});  // out of the way of the next
    object(tool).remove<s6_Drag1>();
  }
}

// Every tool shows the hint arrow at (1, -1.85) as it is taken up; its tip
// points down at where the tools work: the spot the shampoo is poured on,
// the foam's and the shine's touch area, with the car's side under it.
TEST_F(CarWash, TheHintArrowPointsAtWhereTheToolsWork) {
  callTool(2);
  press(object("Sponge").position());
  frames(1);
  eng::Object& arrow = object("Arrow");
  EXPECT_EQ(alpha("Arrow"), 1.0f);
  EXPECT_NEAR(arrow.position().x, 1, 1e-4);
  EXPECT_NEAR(arrow.position().y, -1.85f, 0.25f) << "bobbing down from there";
  const auto* sprite = arrow.get<eng::Sprite>();
  eng::Vec2 tip{1, -1.85f - sprite->size.y / 2};
  eng::Vec2 below{tip.x, tip.y - 0.3f};
  for (const char* place : {"LiquidSpot", "Bubbles", "ShinerLayer"}) {
    const eng::physics::Box& box = object(place).get<eng::BoxCollider>()->worldBox();
    EXPECT_LT(std::abs(below.x - box.center.x), box.halfSize.x) << place;
    EXPECT_LT(std::abs(below.y - box.center.y), box.halfSize.y) << place << " lies under the tip";
  }
  release();
}

// The shiner jumps to x = 8 at the end, where a sliver of it would stay at
// the play view's edge: it fades as it lands.
TEST_F(CarWash, TheShinerFadesAsItIsParkedAtTheEdge) {
  callTool(5);
  setOpacity(object("ShinerLayer"), 0);
  touch("ShinerCollider", "ShinerLayer");
  seconds(0.5 + 1 + 0.4);
  EXPECT_EQ(object("Shiner").position(), (eng::Vec3{8, 0, 0}));
  EXPECT_EQ(alpha("Shiner"), 0.0f);
}

// Bubbles from nothing: ten sponge contacts bring it just past 1 and the
// eleventh ends the step; the shower then takes eleven to rinse it to 0 or
// below, wetting every drop as much, and ends at the twelfth.
TEST_F(CarWash, SpongeAndShowerEndOneContactAfterTheirThreshold) {
  callTool(2);
  for (int i = 0; i < 10; ++i) touch("GarageSpongeCollider", "Bubbles");
  EXPECT_GE(alpha("Bubbles"), 1.0f);
  EXPECT_TRUE(object("Sponge").get<DragBase>()) << "still in hand after ten";
  touch("GarageSpongeCollider", "Bubbles");
  EXPECT_FALSE(object("Sponge").get<DragBase>()) << "let go of at the eleventh";
  EXPECT_FALSE(colliderOn("Bubbles"));
  seconds(1.2);
  EXPECT_EQ(level().SideBtnCounter, 2);

  level().SideButtons(3);
  seconds(1.1);
  EXPECT_TRUE(colliderOn("Bubbles")) << "the shower's arrival opens the bubbles again";
  for (int i = 0; i < 11; ++i) touch("GarageShowerCollider", "Bubbles");
  EXPECT_LE(alpha("Bubbles"), 0.0f);
  EXPECT_TRUE(object("Shower").get<DragBase>());
  EXPECT_NEAR(alpha("Drop1"), 1.1f, 1e-4);
  touch("GarageShowerCollider", "Bubbles");
  EXPECT_FALSE(object("Shower").get<DragBase>());
  seconds(1.2);
  EXPECT_EQ(level().SideBtnCounter, 3);
}

// The first touch of the spot ends the liquid step: the bottle sits on the
// spot at once, out of the hand, and the spot shows once it has tipped.
TEST_F(CarWash, TheBottlePoursAtItsFirstTouchOfTheSpot) {
  callTool(1);
  eng::Object& bottleTool = object("Liquid");
  eng::Vec2 c = object("LiquidSpot").get<eng::BoxCollider>()->worldBox().center;
  bottleTool.setPosition({c.x + 0.2f, c.y - 0.2f, 0});  // off the spot's centre, still on it
  frames(2);
  eng::Vec3 bottle = object("Liquid").localPosition(), spot = object("LiquidSpot").localPosition();
  EXPECT_FLOAT_EQ(bottle.x, spot.x);
  EXPECT_FLOAT_EQ(bottle.y, spot.y);
  EXPECT_FALSE(object("Liquid").get<DragBase>());
  EXPECT_FALSE(colliderOn("LiquidSpot"));
  EXPECT_EQ(object("LiquidSpot").tag(), "Untagged");
  seconds(1.1);
  EXPECT_FLOAT_EQ(alpha("LiquidSpot"), 1.0f);
  seconds(4.5);
  EXPECT_EQ(level().SideBtnCounter, 1);
}

// The towel's step ends with the first drop it rubs out, wherever the other
// drops stand: they are switched off with it once the towel has gone.
TEST_F(CarWash, TheFirstDropRubbedOutEndsTheTowelStep) {
  callTool(4);
  for (int i = 1; i <= Scene6::kDrops; ++i) setOpacity(object("Drop" + std::to_string(i)), 1);
  setOpacity(object("Drop5"), 0.25f);
  int touches = 0;
  while (object("Towel").get<DragBase>() && touches < 20) {
    touch("GarageTowelCollider", "Drop5");
    ++touches;
  }
  EXPECT_FALSE(object("Towel").get<DragBase>()) << "still in hand after " << touches << " touches";
  // Each touch takes a step off the rubbed drop and another off every drop,
  // and the touch after it reaches 0 ends the step: 0.25 -> 0.05 -> -0.15 -> done.
  EXPECT_EQ(touches, 3) << "the faint drop goes first";
  EXPECT_EQ(object("Drop5").tag(), "Untagged");
  EXPECT_GT(alpha("Drop6"), 0.5f) << "the others were not rubbed out one by one";
  EXPECT_TRUE(object("Drop6").get<eng::Sprite>()->enabled()) << "shown until the towel has gone";
  seconds(1.2);
  EXPECT_EQ(level().SideBtnCounter, 4);
  for (int i = 1; i <= Scene6::kDrops; ++i)
    EXPECT_FALSE(object("Drop" + std::to_string(i)).get<eng::Sprite>()->enabled()) << "Drop" << i;
}

// A tool held still on its spot scrubs once, however long it stays: only a
// new touch counts.
TEST_F(CarWash, HoldingTheSpongeStillScrubsOnce) {
  callTool(2);
  eng::Object& rules = object("GarageSpongeCollider");
  eng::Object& sponge = *rules.parent();
  touch("GarageSpongeCollider", "Bubbles");
  float once = alpha("Bubbles");
  EXPECT_GT(once, 0.0f);
  eng::Vec2 c = object("Bubbles").get<eng::BoxCollider>()->worldBox().center;
  sponge.setPosition(eng::Vec3{c.x, c.y, 0} - (rules.position() - sponge.position()));
  seconds(2);
  EXPECT_FLOAT_EQ(alpha("Bubbles"), 2 * once) << "the second touch counts, then nothing while held";
  EXPECT_TRUE(object("Sponge").get<DragBase>());
  EXPECT_EQ(level().SideBtnCounter, 1);
}

// A side button wired to no tool only switches itself off.
TEST_F(CarWash, ASideButtonWithNoToolOnlySwitchesItselfOff) {
  level().SideButtons(7);
  seconds(2);
  EXPECT_FALSE(colliderOn("SideButton1"));
  EXPECT_EQ(level().SideBtnCounter, 0);
  for (const char* tool : {"Liquid", "Sponge", "Shower", "Towel", "Shiner"})
    EXPECT_FALSE(object(tool).get<DragBase>()) << tool;
}

TEST_F(CarWash, NextGoesBackToTheSelectionThroughTheLoadingScreen) {
  level().NextButton();
  frames(2);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
  EXPECT_EQ(world.sceneName(), "loading");
}

}  // namespace
}  // namespace game::testing
