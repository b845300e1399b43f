// The workshop's cleaning steps in a headless world: when a faded spot is
// counted, the cloth's rubbing, where Next and Escape lead, and the spot
// arrows once the cloth has taken one away.
#include <gtest/gtest.h>

#include "game/common/scene_objects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/numbered.hpp"
#include "tests/game/workshop/workshop_world.hpp"

namespace game::testing {
namespace {

class Workshop : public WorkshopWorld {};

struct CountedStep {
  const char* rules;
  const char* spot;
};
void PrintTo(const CountedStep& s, std::ostream* os) { *os << s.rules << " on " << s.spot; }

class WorkshopCountedSpot : public WorkshopWorld, public ::testing::WithParamInterface<CountedStep> {};

// Ten touches of 0.1 take a spot at 1 just below 0 (32-bit arithmetic): it
// looks clean, but it is counted, untagged and switched off at the eleventh.
TEST_P(WorkshopCountedSpot, IsCountedAtTheEleventhTouch) {
  const CountedStep& s = GetParam();
  std::string tag = object(s.spot).tag();
  for (int i = 0; i < 10; ++i) touch(s.rules, s.spot);
  EXPECT_LT(alpha(s.spot), 0.0f);
  EXPECT_GT(alpha(s.spot), -1e-6f);
  EXPECT_EQ(counter(), 0);
  EXPECT_TRUE(colliderOn(s.spot));
  EXPECT_EQ(object(s.spot).tag(), tag);
  touch(s.rules, s.spot);
  EXPECT_EQ(counter(), 1);
  EXPECT_FALSE(colliderOn(s.spot));
  EXPECT_EQ(object(s.spot).tag(), "Untagged");
  touch(s.rules, s.spot);  // switched off: no second count
  EXPECT_EQ(counter(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, WorkshopCountedSpot,
                         ::testing::Values(CountedStep{"WaterRemoverCollider", "WaterMark2"},
                                           CountedStep{"DustRemoverCollider", "Dust3"},
                                           CountedStep{"WebRemoverCollider", "Web1"}),
                         [](const auto& info) { return std::string(info.param.spot); });

// The water step ends at its second mark: the squeegee is let go of and
// drops away, and the brush comes up to the same place with its drag.
TEST_F(Workshop, TheSecondWaterMarkSendsTheSqueegeeAwayAndBringsTheBrush) {
  level().BasketOut();
  seconds(3.1);  // the basket leaves after 1 s, in 1 s; the squeegee comes up in 1 s
  ASSERT_TRUE(object("WaterRemover").get<DragBase>()) << "the squeegee is in hand";
  for (const char* mark : {"WaterMark1", "WaterMark2"})
    for (int i = 0; i < 11; ++i) touch("WaterRemoverCollider", mark);
  EXPECT_EQ(counter(), 0) << "the step's count starts again";
  frames(1);
  EXPECT_FALSE(object("WaterRemover").get<DragBase>());
  EXPECT_FALSE(colliderOn("WaterRemover"));
  seconds(2.1);
  EXPECT_FLOAT_EQ(object("DustRemover").position().x, Scene4::kToolAt.x);
  EXPECT_FLOAT_EQ(object("DustRemover").position().y, Scene4::kToolAt.y);
  EXPECT_TRUE(object("DustRemover").get<DragBase>());
  EXPECT_FLOAT_EQ(object("WaterRemover").position().y, Scene4::kToolGone.y);
}

// Four touches of 0.3 leave a patch at -0.2, not yet counted; the fifth
// touch counts it, and so does the next physics step of a touch that stays.
TEST_F(Workshop, AClothPatchIsCountedAtItsFifthTouchOrWhileTheFourthStays) {
  for (int i = 0; i < 4; ++i) touch("ClothCollider", "ClothDust1");
  EXPECT_NEAR(alpha("ClothDust1"), -0.2f, 1e-6f);
  EXPECT_EQ(counter(), 0);
  touch("ClothCollider", "ClothDust1");
  EXPECT_EQ(counter(), 1);
  EXPECT_FALSE(colliderOn("ClothDust1"));

  for (int i = 0; i < 3; ++i) touch("ClothCollider", "ClothDust2");
  place("ClothCollider", object("ClothDust2").position());
  for (int i = 0; i < 3 && alpha("ClothDust2") > 0; ++i) frames(1);  // the fourth touch begins
  EXPECT_EQ(counter(), 1);
  for (int i = 0; i < 3 && colliderOn("ClothDust2"); ++i) frames(1);  // and stays one step
  EXPECT_EQ(counter(), 2) << "counted while touching, with no new contact";
  EXPECT_EQ(object("ClothDust2").tag(), "Untagged");
}

// Held still, the touch takes 0.3 at once and rubs 0.3 a second after it:
// the patch is done (1 - 0.3) / 0.3 s later and counted at the step after.
TEST_F(Workshop, AClothHeldOnAPatchRubsItClean) {
  place("ClothCollider", object("ClothDust3").position());
  seconds(2.2);
  EXPECT_GT(alpha("ClothDust3"), 0.0f);
  EXPECT_EQ(counter(), 0);
  seconds(0.3);
  EXPECT_EQ(counter(), 1);
  EXPECT_FALSE(colliderOn("ClothDust3"));
}

TEST_F(Workshop, NextGoesThroughLoadingToTheFifthLevelAndWritesNoKey) {
  level().NextButton();
  frames(1);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene5");
  EXPECT_EQ(world.sceneName(), "loading");
  EXPECT_EQ(world.prefs().getInt("Level4Lock"), 0);
  EXPECT_EQ(world.prefs().getInt("Level5Lock"), 0);
}

TEST_F(Workshop, EscapeLoadsBuildIndexOne) {
  world.input().releaseBack();
  frames(1);
  EXPECT_EQ(world.sceneName(), "selection");
}

// The cloth's leaving takes "Arrow12" away; letting go of the welder still
// puts out the spot arrows after it, and nothing is reported.
TEST_F(Workshop, LettingGoAfterTheClothPutsOutTheArrowsPastTheMissingOne) {
  level().ClothOut();
  seconds(1.1);
  ASSERT_FALSE(object("Arrow12").active());
  showSprite(object("Arrow13"), 1);
  showSprite(object("Arrow11"), 1);
  press(grip("Welder"));
  dragTo(grip("Welder") + eng::Vec3{0.3f, 0.3f, 0}, 2);
  release();
  EXPECT_EQ(alpha("Arrow11"), 0.0f);
  EXPECT_EQ(alpha("Arrow13"), 0.0f);
  EXPECT_EQ(world.log().errorCount(), 0);
}

}  // namespace
}  // namespace game::testing
