// The fifth level in a headless world: when a faded target ends its step,
// the cleaner's single pour, the stored setting of Back, and where Next and
// Escape lead.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/scene_file.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/render/particle_effect.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/drag.hpp"
#include "game/levels/scene5/scene5.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class Sink : public PlayedWorld {
 protected:
  Sink() {
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene5"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene5")
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene5.json", w.log());
      return [](eng::World&) {};
    });
    EXPECT_TRUE(world.loadSceneNow("scene5"));
    seconds(2.1);  // the first side button comes on
  }
  Scene5& level() { return *object("scene5").get<Scene5>(); }
  int counter() { return GameManager::Instance().Counter; }
  eng::Vec3 grip(std::string_view name) {
    eng::Vec2 c = object(name).get<eng::BoxCollider>()->worldBox().center;
    return {c.x, c.y, 0};
  }
  // The step's side button is pressed and its tool lands, in hand's reach.
  void callTool(int step) {
    GameManager::Instance().Counter = step - 1;
    level().ButtonTrue();
    level().ButtonsFunction(step);
    seconds(1.1);
  }
  // The tool's rules object onto `target` for the one physics step that feels
  // it, then a step apart, so that the next touch is a new contact.
  void touch(std::string_view rules, std::string_view target) {
    eng::Object& r = object(rules);
    eng::Object& tool = *r.parent();
    float before = alpha(target);
    tool.setPosition(object(target).position() - (r.position() - tool.position()));
    for (int i = 0; i < 3 && alpha(target) == before && colliderOn(target); ++i) frames(1);
    tool.setPosition({9, -6, 0});
    frames(2);
  }
};

struct FadedStep {
  int step;
  const char* rules;
  const char* target;
};
void PrintTo(const FadedStep& s, std::ostream* os) { *os << s.rules << " on " << s.target; }

class SinkFadedStep : public Sink, public ::testing::WithParamInterface<FadedStep> {};

// A target brought to 0 is not yet done: the step ends at the touch after.
TEST_P(SinkFadedStep, EndsOneTouchAfterTheTargetReachesZero) {
  const FadedStep& s = GetParam();
  callTool(s.step);
  ASSERT_TRUE(object(s.rules).parent()->get<DragBase>()) << "the tool is in hand";
  setOpacity(object(s.target), 0.1f);
  touch(s.rules, s.target);
  EXPECT_LE(alpha(s.target), 0.0f);
  EXPECT_EQ(counter(), s.step - 1);
  EXPECT_TRUE(colliderOn(s.target));
  touch(s.rules, s.target);
  EXPECT_FALSE(colliderOn(s.target));
  EXPECT_EQ(object(s.target).tag(), "Untagged");
  EXPECT_FALSE(object(s.rules).parent()->get<DragBase>()) << "the tool is let go of";
  seconds(1.6);
  EXPECT_EQ(counter(), s.step) << "the next step is on";
  EXPECT_TRUE(colliderOn("SideButton" + std::to_string(s.step + 1)));
}

// A target that starts at 0 ends its step at the first touch.
TEST_P(SinkFadedStep, ATargetAtZeroEndsTheStepAtTheFirstTouch) {
  const FadedStep& s = GetParam();
  callTool(s.step);
  setOpacity(object(s.target), 0);
  touch(s.rules, s.target);
  EXPECT_FALSE(colliderOn(s.target));
  EXPECT_FALSE(object(s.rules).parent()->get<DragBase>());
}

INSTANTIATE_TEST_SUITE_P(Tools, SinkFadedStep,
                         ::testing::Values(FadedStep{3, "BrushCollider", "Dust"},
                                           FadedStep{4, "ClothCollider", "DropsLayer"}),
                         [](const auto& info) { return std::string(info.param.target); });

TEST_F(Sink, TheShineStepEndsTheLevelWithNext) {
  callTool(5);
  setOpacity(object("ShinerLayer"), 0);
  touch("ShinerCollider", "ShinerLayer");
  seconds(1.6);
  EXPECT_EQ(counter(), 0);
  EXPECT_FALSE(object("Waterlayer").active());
  seconds(1.6);
  EXPECT_FLOAT_EQ(object("NextButton").localScale().x, 1.0f);
  EXPECT_TRUE(colliderOn("NextButton"));
}

// A tool done with jumps to x = 8, where a sliver of it would stay at the
// play view's edge: it fades as it lands. The plunger, parked at (6, 0)
// in the view, stays, standing on its shelf.
TEST_F(Sink, ToolsParkedAtTheEdgeFadeAwayAndThePlungerStays) {
  callTool(3);
  setOpacity(object("Dust"), 0);
  touch("BrushCollider", "Dust");
  seconds(0.5 + 1 + 0.5);
  EXPECT_EQ(object("Brush").position(), Scene5::kToolGone);
  EXPECT_EQ(alpha("Brush"), 0.0f) << "out of sight";
  level().SuckerButton();
  seconds(2 + 1 + 0.1);
  EXPECT_EQ(object("Sucker").position(), Scene5::kSuckerGone);
  EXPECT_EQ(alpha("Sucker"), 1.0f) << "parked where it is seen, on the shelf";
}

// The cloth wipes the drops with it: 0.1 at each touch.
TEST_F(Sink, TheClothFadesTheNineDropsAtEachTouch) {
  callTool(4);
  touch("ClothCollider", "DropsLayer");
  for (int i = 1; i <= Scene5::kDrops; ++i) EXPECT_NEAR(alpha("Drop" + std::to_string(i)), 0.9f, 1e-6f) << i;
}

// The first touch of the basin pours: the bottle is no longer in hand even
// though the finger is still down, and the step ends after the pour.
TEST_F(Sink, TheLiquidPoursAtItsFirstTouchWhileStillHeld) {
  callTool(2);
  eng::Vec3 at = grip("Liquid");
  eng::Vec3 spout = object("LiquidCollider").position();
  press(at);
  dragTo(object("LiquidLayer").position() + (at - spout), 8);
  EXPECT_FALSE(object("Liquid").get<DragBase>());
  EXPECT_TRUE(object("Waterlayer").active());
  eng::Vec3 poured = object("Liquid").position();
  dragTo(poured + eng::Vec3{-2, 1, 0}, 4);
  EXPECT_NEAR(object("Liquid").position().x, poured.x, 1e-4f) << "the finger moves on without it";
  release();
  seconds(6.2);
  EXPECT_EQ(counter(), 2);
  EXPECT_TRUE(colliderOn("SideButton3"));
}

// Past the last step there is no side button: the fault is reported, not read
// out of the list's end; a short list of drops likewise.
TEST_F(Sink, StepsPastTheListsAreReportedNotRead) {
  GameManager::Instance().Counter = Scene5::kSteps;
  EXPECT_NONFATAL_FAILURE(level().ButtonTrue(), "no button at index 5 of its panel (5 set)");
  level().DropsArray.resize(4);
  callTool(4);
  EXPECT_NONFATAL_FAILURE(touch("ClothCollider", "DropsLayer"), "no drop 4 in DropsArray (4 set)");
  EXPECT_LT(alpha("DropsLayer"), 1.0f) << "the cloth still wipes";
}

TEST_F(Sink, BackStoresShowAdsAndOpensTheSelection) {
  level().BackBtnClick();
  frames(1);
  EXPECT_EQ(world.prefs().getInt("showADs"), 5);
  EXPECT_EQ(world.sceneName(), "selection");
}

TEST_F(Sink, NextAsksForTheSixthLevelAndEscapeLoadsIndexZero) {
  level().NextButton();
  frames(1);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene6");
  EXPECT_EQ(world.sceneName(), "loading");
  EXPECT_TRUE(world.loadSceneNow("scene5"));
  world.input().releaseBack();
  frames(1);
  EXPECT_EQ(world.sceneName(), "splash");
}

}  // namespace
}  // namespace game::testing
