// The four cleaning tools: the panel offers one button at a time, the chosen
// tool comes in, cleans its spots and leaves on a fixed timetable.
#include "bedroom_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/ui/button.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/bedroom/s1_drag1.hpp"
#include "game/levels/frame/room_steps.hpp"

namespace game::testing {
namespace {

class BedroomTools : public Bedroom {
 protected:
  // The panel in with its first button, without playing the baskets.
  void panelIn() {
    frames(1);
    level().ButtonsIn();
    seconds(1.05);
  }
  // Taps the offered button and waits for the tool to arrive.
  void chooseTool(std::string_view button) {
    tap(button);
    seconds(2.05);
  }
  // Scrubs the held tool over one spot: in and out, `strokes` times.
  void scrub(eng::Vec3 grip, eng::Vec3 spot, int strokes) {
    for (int i = 0; i < strokes; ++i) {
      dragTo(spot - grip, 3);
      frames(1);
      dragTo(spot - grip + eng::Vec3{2.5f, 0, 0}, 3);
      frames(1);
    }
  }
};

TEST_F(BedroomTools, TheChosenToolComesInReadyWithItsArrow) {
  panelIn();
  eng::Object& button = object("ToolButton1");
  EXPECT_TRUE(button.get<eng::Button>()->enabled());
  tap("ToolButton1");
  EXPECT_FALSE(button.get<eng::Button>()->enabled());
  EXPECT_FALSE(colliderOn("ToolButton1"));
  EXPECT_EQ(button.localRotation(), 0.0f) << "the wobble stops upright";
  frames(30);
  EXPECT_EQ(button.localRotation(), 0.0f);
  seconds(1.0);
  EXPECT_GT(object("DustCleaner").position().x, 1.0f) << "the cloth comes 1 s after the press";
  seconds(1.05);
  eng::Object& cloth = object("DustCleaner");
  EXPECT_NEAR(cloth.position().x, 0.0f, 1e-5);
  EXPECT_TRUE(cloth.get<s1_Drag1>());
  EXPECT_TRUE(colliderOn("DustCleaner"));
  EXPECT_TRUE(colliderOn("DustCleanerCollider"));
  EXPECT_EQ(alpha("Arrow21"), 1.0f);
}

TEST_F(BedroomTools, HoldingAToolShowsTheArrowsOfItsOwnSpots) {
  panelIn();
  chooseTool("ToolButton1");
  object("BedDust2").get<eng::Sprite>()->color.a = -0.1f;  // already clean
  object("BedDust3").get<eng::Sprite>()->color.a = 0.0f;   // done, yet still pointed at
  eng::Vec2 grip = object("DustCleaner").get<eng::BoxCollider>()->worldBox().center;
  press({grip.x, grip.y, 0});
  EXPECT_EQ(alpha("Arrow21"), 0.0f);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(alpha(numbered("Arrow", n)), n == 2 ? 0.0f : 1.0f) << n;
  EXPECT_EQ(alpha("Arrow7"), 0.0f) << "the web arrows stay hidden";
  release();
  EXPECT_EQ(alpha("Arrow21"), 1.0f);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(alpha(numbered("Arrow", n)), 0.0f) << n;
}

TEST_F(BedroomTools, ScrubbingTheClothOverTheBedFinishesTheStep) {
  panelIn();
  chooseTool("ToolButton1");
  eng::Vec2 g = object("DustCleaner").get<eng::BoxCollider>()->worldBox().center;
  eng::Vec3 grip{g.x, g.y, 0};
  eng::Vec3 toRules = object("DustCleanerCollider").position() - grip;
  press(grip);
  for (int n = 1; n <= 6 && level().roomSteps.DustB; ++n) scrub(toRules, object(numbered("BedDust", n)).position(), 5);
  EXPECT_FALSE(level().roomSteps.DustB);
  EXPECT_EQ(level().ButtonNum, 1);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(alpha(numbered("BedDust", n)), 0.0f) << n;
    EXPECT_EQ(alpha(numbered("Arrow", n)), 0.0f) << "no arrow is left over a clean spot: " << n;
  }
  EXPECT_FALSE(object("DustCleaner").get<s1_Drag1>());
  EXPECT_FALSE(object("soapsound").get<eng::AudioSource>()->isPlaying());
  release();
}

TEST_F(BedroomTools, TheToolLeavesTwoSecondsAfterItsStepAndTheNextButtonFollows) {
  panelIn();
  chooseTool("ToolButton1");
  fadeSpots(0, -0.1f);
  frames(1);  // the polling finds the step done in this frame
  ASSERT_FALSE(level().roomSteps.DustB);
  eng::Object& cloth = object("DustCleaner");
  seconds(2.0);
  EXPECT_NEAR(cloth.position().x, 0.0f, 0.05f) << "still there 2 s on";
  seconds(0.98);
  EXPECT_GT(cloth.position().x, -8.0f) << "on its way out";
  frames(2);
  EXPECT_EQ(cloth.position().x, -8.0f);
  // ButtonsIn has run as the exit ended: its tween brings no new button
  // until it completes, 1 s later.
  seconds(0.95);
  EXPECT_FALSE(colliderOn("ToolButton2"));
  seconds(0.1);
  EXPECT_TRUE(colliderOn("ToolButton2"));
  EXPECT_TRUE(object("ToolButton2").get<ButtonEffect>());
}

TEST_F(BedroomTools, EscapeStillFinishesADoneStepInThatFrame) {
  panelIn();
  chooseTool("ToolButton1");
  fadeSpots(0, 0.0f);             // exactly 0 is done
  object("scene1").keepOnLoad();  // to look at the controller after the load
  world.input().releaseBack();
  frames(1);
  EXPECT_EQ(world.sceneName(), "splash") << "Escape loads build index 0";
  EXPECT_FALSE(level().roomSteps.DustB) << "the polling ran before the load";
  EXPECT_EQ(level().ButtonNum, 1);
}

TEST_F(BedroomTools, TheButtonsComeInArrayOrderWhateverToolWasChosen) {
  panelIn();
  // The first button is bound to the cloth, but the number decides the tool.
  level().CleanButton(3);
  seconds(2.05);
  EXPECT_NEAR(object("WaterCleaner").position().x, 0.0f, 1e-5);
  EXPECT_GT(object("DustCleaner").position().x, 7.5f);
  fadeSpots(2, -0.1f);
  frames(1);
  EXPECT_FALSE(level().roomSteps.WaterB);
  EXPECT_TRUE(level().roomSteps.DustB);
  seconds(4.1);
  EXPECT_TRUE(colliderOn("ToolButton2")) << "the second button is offered next";
}

TEST_F(BedroomTools, AfterTheFourthToolThePanelLeavesAndTheCurtainsWait) {
  panelIn();
  for (int step = 0; step < 4; ++step) {
    chooseTool(numbered("ToolButton", step + 1));
    fadeSpots(size_t(step), -0.1f);
    seconds(4.1);  // exit, then ButtonsIn's tween
  }
  EXPECT_EQ(level().ButtonNum, 0);
  EXPECT_NEAR(object("LeftSideButton").position().x, -6.0f, 1e-5);
  EXPECT_FALSE(colliderOn("ArrangementButton1"));
  seconds(1.0);
  EXPECT_TRUE(colliderOn("ArrangementButton1"));
  EXPECT_TRUE(colliderOn("ArrangementButton2"));
  EXPECT_EQ(alpha("Arrow18"), 1.0f);
  EXPECT_EQ(alpha("Arrow19"), 1.0f);
  for (const char* tool : {"DustCleaner", "WebCleaner", "WaterCleaner", "VaccumeCleaner"})
    EXPECT_EQ(object(tool).position().x, -8.0f) << tool;
}

}  // namespace
}  // namespace game::testing
