// The finishing touches: the two curtains in either order, the couch style,
// the bed sheet, and the Next button that unlocks the kitchen.
#include <vector>

#include "bedroom_fixture.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/ui/button.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/game_manager.hpp"

namespace game::testing {
namespace {

// The helpers enter a late phase by calling the level's own methods, so no test here has to play
// the baskets and tools first. Each expects a freshly loaded scene.
class BedroomFinish : public Bedroom {
 protected:
  void curtainsReady() {
    // Lets the loaded scene run one frame before the level is called; the frame after the call
    // lets its changes settle before a tap.
    frames(1);
    level().ArrangementButtonTrue();
    frames(1);
  }
  void couchBarIn() {
    frames(1);
    level().BarIn();
    seconds(1.05);
  }
  void sheetBarIn() {
    // The tick button becomes active only after two couch choices, so both taps must come before
    // it. The 1.1 s wait then covers the couch bar's exchange for the sheet bar.
    couchBarIn();
    tap("CouchChoice1");
    tap("CouchChoice2");
    frames(1);
    tap("couchBtn");
    seconds(1.1);
  }
};

struct CurtainCase {
  int first, second;
};

TEST_F(BedroomFinish, TheCurtainsOpenInEitherOrderAndTheCouchBarFollows) {
  for (CurtainCase c : {CurtainCase{1, 2}, CurtainCase{2, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.first << " then " << c.second);
    ASSERT_TRUE(world.loadSceneNow("scene1"));
    curtainsReady();
    // Indexed by curtain number, with entry 0 as filler: curtain 1 turns to -30 degrees and
    // curtain 2 to 50.
    const float angle[] = {0, -30, 50};
    tap(numbered("ArrangementButton", c.first));
    // Curtain 1 is marked by Arrow18 and curtain 2 by Arrow19; opening one hides its own arrow and
    // leaves the other showing.
    EXPECT_EQ(alpha(numbered("Arrow", 17 + c.first)), 0.0f);
    EXPECT_EQ(alpha(numbered("Arrow", 17 + c.second)), 1.0f);
    EXPECT_FALSE(colliderOn(numbered("ArrangementButton", c.first)));
    EXPECT_TRUE(colliderOn(numbered("ArrangementButton", c.second)));
    seconds(0.35);
    EXPECT_FLOAT_EQ(object(numbered("ArrangementButton", c.first)).rotation(), angle[c.first]);
    // ArrNum counts opened curtains: 1 here, and back to 0 by the time the couch bar is in.
    EXPECT_EQ(level().ArrNum, 1);
    seconds(3);
    EXPECT_EQ(object("CouchBar").position().x, -10.39f) << "one curtain is not enough";

    tap(numbered("ArrangementButton", c.second));
    seconds(0.35);
    EXPECT_FLOAT_EQ(object(numbered("ArrangementButton", c.second)).rotation(), angle[c.second]);
    // 0.35 + 0.6 puts this 0.95 s after the tap, just short of the bar's 1 s delay. The next 1.2 s
    // reaches 2.15 s, enough for the delay and the slide.
    seconds(0.6);
    EXPECT_EQ(object("CouchBar").position().x, -10.39f) << "the bar comes 1 s after the second curtain";
    seconds(1.2);
    EXPECT_NEAR(object("CouchBar").position().x, -8.2f, 1e-5);
    EXPECT_EQ(level().ArrNum, 0);
  }
}

TEST_F(BedroomFinish, TheCouchCloseButtonShowsAfterTwoChoices) {
  couchBarIn();
  EXPECT_FALSE(object("couchBtn").active());
  tap("CouchChoice3");
  EXPECT_EQ(object("Couch11").get<eng::Sprite>()->resource, "Scene1/Couch3");
  EXPECT_EQ(object("Couch12").get<eng::Sprite>()->resource, "Scene1/Couch3");
  EXPECT_FALSE(object("couchBtn").active()) << "one choice is not enough";
  tap("CouchChoice3");
  EXPECT_TRUE(object("couchBtn").active()) << "any two choices, even the same one twice";
  tap("CouchChoice2");
  EXPECT_EQ(object("Couch12").get<eng::Sprite>()->resource, "Scene1/Couch2") << "choosing goes on until closed";
  // couchInt counts taps, not different couches: 3, 3 and 2 make three choices.
  EXPECT_EQ(level().couchInt, 3);
}

// One choice does not close the bar, and nothing else would tell a player
// to choose again: an arrow points at the choices from the moment the bar
// is in until the tick shows.
TEST_F(BedroomFinish, AnArrowPointsAtTheCouchesUntilTheTickShows) {
  couchBarIn();
  EXPECT_EQ(alpha("Arrow20"), 1.0f);
  eng::Vec3 at = object("Arrow20").position();
  seconds(0.25);
  EXPECT_NE(object("Arrow20").position(), at) << "it bobs";
  tap("CouchChoice1");
  EXPECT_EQ(alpha("Arrow20"), 1.0f) << "after one choice it still asks for another";
  tap("CouchChoice2");
  EXPECT_TRUE(object("couchBtn").active());
  EXPECT_EQ(alpha("Arrow20"), 0.0f) << "the tick shows, the arrow goes";
  at = object("Arrow20").position();
  seconds(0.5);
  EXPECT_EQ(object("Arrow20").position(), at) << "and it keeps still";
}

TEST_F(BedroomFinish, ClosingTheCouchBarBringsTheSheetsAndTakesTheCouchesAway) {
  couchBarIn();
  tap("CouchChoice1");
  tap("CouchChoice2");
  frames(1);
  tap("couchBtn");
  // The two waits straddle the exchange: at 0.9 s the couch bar is still there, at 1.1 s the
  // sheets are in place and the couch bar is back at its starting x.
  seconds(0.9);
  EXPECT_TRUE(object("couchBtn").active()) << "the bar stays while the sheets come";
  seconds(0.2);
  EXPECT_NEAR(object("BedSheetBar").position().x, 0.0f, 1e-5);
  EXPECT_EQ(object("CouchBar").position().x, -10.39f);
  EXPECT_FALSE(object("couchBtn").active());
  // Off screen again: nothing of the couch bar can be seen or pressed.
  for (const char* name : {"CouchChoice1", "CouchChoice2", "CouchChoice3", "CouchBarBack"})
    EXPECT_LT(object(name).position().x + 1.0f, -7.5f) << name;
}

TEST_F(BedroomFinish, TheThirdSheetChoiceEndsTheLevelWhateverTheChoices) {
  // One sheet three times, three different sheets, and a repeat followed by another: the number of
  // choices ends the level, not which ones.
  const std::vector<std::vector<int>> cases = {{1, 1, 1}, {4, 2, 3}, {2, 2, 4}};
  for (const auto& choices : cases) {
    SCOPED_TRACE(::testing::Message() << choices[0] << choices[1] << choices[2]);
    ASSERT_TRUE(world.loadSceneNow("scene1"));
    sheetBarIn();
    eng::Object& next = object("NextButton");
    for (size_t i = 0; i < choices.size(); ++i) {
      // Checked before each tap, so the last pass proves that two choices still leave Next at zero
      // scale.
      EXPECT_EQ(next.localScale().x, 0.0f) << "no Next before the third choice";
      tap(numbered("SheetChoice", choices[i]));
      EXPECT_EQ(object("BedSheet").get<eng::Sprite>()->resource, numbered("Scene1/BedSheet", choices[i]));
    }
    EXPECT_FALSE(level().bar);
    // At 1.4 s Next is still disabled; at 1.6 s it has full size and takes presses, so it cannot
    // be pressed while growing.
    seconds(1.4);
    EXPECT_FALSE(next.get<eng::Button>()->enabled()) << "the button grows first";
    seconds(0.2);
    EXPECT_EQ(next.localScale(), (eng::Vec3{1, 1, 1}));
    EXPECT_TRUE(next.get<eng::Button>()->enabled());
    EXPECT_TRUE(colliderOn("NextButton"));
    EXPECT_TRUE(next.get<ButtonEffect>()->enabled());
    EXPECT_TRUE(object("FairyDust").get<eng::ParticleEffect>()->isPlaying());
  }
}

TEST_F(BedroomFinish, NextUnlocksTheKitchenAndGoesThroughTheLoadingScreen) {
  sheetBarIn();
  for (int i = 0; i < 3; ++i) tap("SheetChoice1");
  // Next accepts a tap only once it has grown, which the test above finds done by 1.6 s.
  seconds(1.6);
  EXPECT_EQ(world.prefs().getInt("Level2Lock"), 0);
  tap("NextButton");
  EXPECT_EQ(world.prefs().getInt("Level2Lock"), 1);
  // SceneToLoad names the final destination, while the world itself first enters "loading", entry
  // 2 counting from 0 in the fixture's scene list.
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
  EXPECT_EQ(world.sceneName(), "loading") << "build index 2";
}

TEST_F(BedroomFinish, BackAndHomeLeaveTheLevel) {
  struct {
    const char* button;
    const char* scene;
    int showADs;
  } cases[] = {{"BackButton", "selection", 5}, {"HomeButton", "home", 0}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(world.loadSceneNow("scene1"));
    // The preferences survive a scene reload, so without this reset the 5 left by Back would still
    // be there when Home is expected to leave 0.
    world.prefs().setInt("showADs", 0);
    frames(1);
    tap(c.button);
    EXPECT_EQ(world.sceneName(), c.scene);
    EXPECT_EQ(world.prefs().getInt("showADs"), c.showADs);
  }
}

}  // namespace
}  // namespace game::testing
