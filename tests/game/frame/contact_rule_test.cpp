// The cleaning contact rule on its own: 32-bit opacity arithmetic, the done
// test at exactly 0, lasting contacts, and build-up layers.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "level_fixture.hpp"

namespace game::testing {
namespace {

// The fixture supplies the small level's spots and its soap sound, and each test sets the opacity
// it needs instead of relying on the scene's values.
class ContactRule : public LevelFixture {};

struct FadeCase {
  float start, step;
  int contacts;
  float expected;  // computed the way the game computes it: in floats
};

TEST_F(ContactRule, FadesInFloatArithmeticWithoutClamping) {
  // A contact is judged by the opacity found before it fades. From 1 in steps of 0.3 the spot goes
  // 0.7, 0.4, 0.1, -0.2, and even the fourth contact still answers Cleaning with the collider left
  // on.
  const FadeCase cases[] = {
      {1.0f, 0.1f, 10, -0.0000000745058060f},  // ten steps of 0.1 end just below 0
      {1.0f, 0.3f, 4, -0.20000002f},
      {0.5f, 0.5f, 1, 0.0f},
  };
  for (const FadeCase& c : cases) {
    eng::Object& spot = object("Spot1");
    setOpacity(spot, c.start);
    for (int i = 0; i < c.contacts; ++i) EXPECT_EQ(fadeOnContact(world, spot, c.step), SpotState::Cleaning);
    EXPECT_FLOAT_EQ(opacityOf(spot), c.expected) << c.start << " - " << c.contacts << " x " << c.step;
    EXPECT_TRUE(spot.get<eng::BoxCollider>()->enabled());
  }
}

TEST_F(ContactRule, TenthContactOfPointOneLeavesTheExactFloatResult) {
  eng::Object& spot = object("Spot1");
  setOpacity(spot, 1.0f);
  for (int i = 0; i < 10; ++i) fadeOnContact(world, spot, 0.1f);
  EXPECT_EQ(opacityOf(spot), -7.4505806e-08f);
  EXPECT_LT(opacityOf(spot), 0.0f);
}

TEST_F(ContactRule, ASpotAtZeroOrBelowIsDoneAtItsNextContact) {
  for (float a : {0.0f, -0.2f}) {
    eng::Object& spot = object("Spot2");
    // Done turns the collider off, so the pass at -0.2 has to switch it back on for its own check
    // to mean something.
    spot.get<eng::BoxCollider>()->setEnabled(true);
    setOpacity(spot, a);
    object("soapsound").get<eng::AudioSource>()->play();
    EXPECT_EQ(fadeOnContact(world, spot, 0.1f), SpotState::Done);
    EXPECT_FALSE(spot.get<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(object("soapsound").get<eng::AudioSource>()->isPlaying());
    EXPECT_EQ(opacityOf(spot), a) << "a done spot is left as it is";
  }
}

TEST_F(ContactRule, ContactWithALiveSpotStartsTheScrubbingSoundOnce) {
  auto* soap = object("soapsound").get<eng::AudioSource>();
  // Clips last one second here, so the sound is still running at the second contact, which comes
  // in the same frame.
  world.audio().clipLength = [](std::string_view) { return 1.0; };
  fadeOnContact(world, object("Spot1"), 0.1f);
  ASSERT_TRUE(soap->isPlaying());
  uint32_t plays = soap->playCount();
  fadeOnContact(world, object("Spot2"), 0.1f);
  EXPECT_EQ(soap->playCount(), plays) << "already playing: not restarted";
}

TEST_F(ContactRule, LastingContactFadesByRateTimesThePhysicsStep) {
  eng::Object& spot = object("Spot1");
  setOpacity(spot, 1.0f);
  fadeWhileTouching(world, spot, 0.5f);
  // One physics step is 0.02 s, so a rate of 0.5 takes off 0.01 and leaves 0.99.
  EXPECT_FLOAT_EQ(opacityOf(spot), 1.0f - 0.5f * 0.02f);
}

TEST_F(ContactRule, BuildUpRisesUntilOneAndIsThenDone) {
  eng::Object& layer = object("Spot3");
  setOpacity(layer, 0.0f);
  int contacts = 0;
  while (buildUpOnContact(layer, 0.25f) == SpotState::Cleaning) ++contacts;
  // Contacts at 0, 0.25, 0.5 and 0.75 each add a layer. The fifth finds 1, answers Done and is not
  // counted. A quarter is exact in binary, so rounding cannot shift the count.
  EXPECT_EQ(contacts, 4);
  EXPECT_GE(opacityOf(layer), 1.0f);
}

}  // namespace
}  // namespace game::testing
