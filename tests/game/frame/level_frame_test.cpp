// The level frame end to end on a small level: the tool comes in and
// wobbles, cleans by contact, the counted step completes once, the tool
// leaves, the Next button grows in and hands on through SceneToLoad.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/prefs/store.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/ui/button.hpp"
#include "engine/ads/simulated_network.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/interaction/attention_effects.hpp"
#include "level_fixture.hpp"

namespace game::testing {
namespace {

class LevelFrame : public LevelFixture {
 protected:
  // Scrubs the held tool over each spot in turn until all three are counted.
  void scrubAllSpots() {
    press(object("Sponge").position());
    // Completing the step sets Counter back to 0, so the count alone would not end the loop; the
    // tool losing its Drag does. Eight rounds is the limit if neither happens. The conditions are
    // checked between rounds, so a round always visits all three spots.
    for (int round = 0; round < 8 && GameManager::Instance().Counter < 3 && object("Sponge").get<Drag>(); ++round)
      for (const char* spot : {"Spot1", "Spot2", "Spot3"}) {
        dragTo(object(spot).position(), 3);
        // Moving 1.5 above the spot takes the tool off it, so the next round's return begins a new
        // contact. Each contact fades a spot by only 0.5, so one visit may not finish it.
        dragTo(object(spot).position() + eng::Vec3{0, 1.5f, 0}, 3);
      }
    release();
  }
};

TEST_F(LevelFrame, StartsWithTheScreenSetTheCounterClearedAndTheFirstStepScheduled) {
  // A leftover value, so that the 0 below can only come from the level's start.
  GameManager::Instance().Counter = 7;
  auto& platform = static_cast<eng::HeadlessPlatform&>(world.platform());
  frames(1);
  EXPECT_EQ(GameManager::Instance().Counter, 0);
  EXPECT_FALSE(platform.fullScreen);
  EXPECT_FLOAT_EQ(world.camera().aspect, 1.5f);
  EXPECT_EQ(platform.orientation, eng::Orientation::LandscapeLeft);
  EXPECT_EQ(platform.preparedScenes, std::vector<std::string>{"selection"}) << "Back and Home open it at once";
  // ToolIn is due 1 s after the start and its slide takes another second. At this point the tool
  // has hardly moved; the further 1.1 s carries it past the end of the slide, where it gains its
  // Drag.
  seconds(1.0);
  EXPECT_LT(object("Sponge").position().x, -1.0f) << "ToolIn runs 1 s after the start";
  seconds(1.1);
  EXPECT_NEAR(object("Sponge").position().x, 0.0f, 1e-4);
  EXPECT_NE(object("Sponge").get<Drag>(), nullptr);
}

TEST_F(LevelFrame, PlaysFromTheToolToTheNextButton) {
  // 1 s of delay and 1 s of slide, with 0.2 s to spare, so the tool can already be held.
  seconds(2.2);
  eng::Object& tool = object("Sponge");
  ASSERT_NE(tool.get<ButtonEffect>(), nullptr);
  scrubAllSpots();
  EXPECT_EQ(GameManager::Instance().Counter, 0) << "the completed step resets the counter";
  EXPECT_EQ(tool.get<Drag>(), nullptr);
  EXPECT_FALSE(tool.get<eng::BoxCollider>()->enabled());
  for (const char* spot : {"Spot1", "Spot2", "Spot3"}) EXPECT_LE(alpha(spot), 0.0f) << spot;
  // Covers ToolOut's 1 s slide to -12. Its completion calls NextCome, so the button has only begun
  // to grow when it is checked here.
  seconds(1.1);
  EXPECT_NEAR(tool.position().x, -12.0f, 1e-4) << "the tool has left";
  eng::Object& next = object("NextButton");
  EXPECT_FALSE(next.get<eng::Button>()->enabled()) << "not before it has grown in";
  seconds(1.6);
  EXPECT_EQ(next.localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_TRUE(next.get<eng::Button>()->enabled());
  EXPECT_TRUE(next.get<eng::BoxCollider>()->enabled());
  EXPECT_TRUE(next.get<ButtonEffect>()->enabled());
  EXPECT_TRUE(object("FairyDust").get<eng::ParticleEffect>()->isPlaying());
  EXPECT_GE(object("EndSound").get<eng::AudioSource>()->playCount(), 1u);

  press(next.position());
  release();
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
}

// ToolOut raises toolOuts on every call, before it looks for the tool, so a second completion
// would show as 2 even though the tool has already left.
TEST_F(LevelFrame, ACountedStepCompletesOnceAtItsCount) {
  seconds(2.2);
  auto* level = object("testlevel").get<TestLevel>();
  scrubAllSpots();
  // Scrubbing on over the finished spots counts nothing more.
  press(object("Sponge").position());
  for (const char* spot : {"Spot1", "Spot2", "Spot3"}) dragTo(object(spot).position(), 3);
  release();
  frames(2);
  EXPECT_EQ(level->toolOuts, 1);
  EXPECT_EQ(GameManager::Instance().Counter, 0);
}

TEST_F(LevelFrame, TheBasketCountsItsNthItemWhileEarlierOnesStillSpin) {
  frames(1);
  eng::Object& basket = object("TestBasketCollider");
  auto* level = object("testlevel").get<TestLevel>();
  // Carry the first item in, then the second at once.
  press(object("Item1").position());
  dragTo(basket.position(), 4);
  frames(2);
  EXPECT_EQ(object("Item1").tag(), "Untagged");
  EXPECT_EQ(object("Item1").get<Drag>(), nullptr);
  // The spaces at both ends belong to the log text in the basket's contact pair, and the
  // comparison is exact.
  EXPECT_EQ(world.log().lastLine(), " Basket and Item Colliding ");
  release();
  press(object("Item2").position());
  dragTo(basket.position(), 4);
  frames(2);
  release();
  EXPECT_EQ(GameManager::Instance().Counter, 0) << "the count of two was reached";
  // The full spin is 2160 degrees, six turns. An angle strictly between 0 and 2160 shows that the
  // second item was counted without waiting for the first to finish.
  float spin = object("Item1").localRotation();
  EXPECT_GT(spin, 0.0f);
  EXPECT_LT(spin, 2160.0f) << "the first item is still spinning";
  EXPECT_EQ(level->basketOuts, 0);
  // The table's BasketOut is run on the rules object, which forwards it to the level, so
  // basketOuts covers the whole chain: 0 just after the second item, 1 a second later.
  seconds(1.0);
  EXPECT_EQ(level->basketOuts, 1) << "the out operation follows 1 s later";
  seconds(1.0);
  EXPECT_FLOAT_EQ(object("Item1").localRotation(), 2160.0f);
  EXPECT_NEAR(object("Item1").localPosition().y, -3.0f, 1e-4);
}

// The phone buzzes as each item lands in the basket, when a step is done
// and when Next is pressed; with the sound off it stays still.
TEST_F(LevelFrame, BuzzesForItemsStepsAndNextOnlyWithSoundOn) {
  for (bool soundOn : {true, false}) {
    ASSERT_TRUE(world.loadSceneNow("testlevel"));
    auto& platform = static_cast<eng::HeadlessPlatform&>(world.platform());
    frames(1);
    // Set after the first frame, because the level's start applies the stored sound switches and
    // could overwrite a volume set earlier.
    world.audio().volume = soundOn ? 1.0f : 0.0f;
    platform.vibrations.clear();
    for (const char* item : {"Item1", "Item2"}) {
      press(object(item).position());
      dragTo(object("TestBasketCollider").position(), 4);
      frames(2);
      release();
    }
    // A copy, taken before the tool is used, so that its size marks where the basket's buzzes end
    // in the platform's growing list.
    std::vector<int> basket = platform.vibrations;
    seconds(2.2);
    scrubAllSpots();
    // Takes what was added since that copy. With 15, 15, 40 from the basket and then 40 from
    // scrubbing, the list holds four entries and the slice from index 3 is just the last 40. The
    // list must not be cleared between the two points.
    std::vector<int> step(platform.vibrations.begin() + long(basket.size()), platform.vibrations.end());
    // Long enough for the tool's 1 s exit and for Next to grow in and accept a press.
    seconds(2.7);
    platform.vibrations.clear();
    tap("NextButton");
    if (soundOn) {
      EXPECT_EQ(basket, (std::vector<int>{15, 15, 40})) << "two items placed, and the basket's step done";
      EXPECT_EQ(step, std::vector<int>{40}) << "the scrubbed step done";
      EXPECT_EQ(platform.vibrations, std::vector<int>{25}) << "Next";
    } else {
      EXPECT_TRUE(basket.empty() && step.empty() && platform.vibrations.empty()) << "sound off, yet it buzzed";
    }
    EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection") << "Next was pressed";
  }
}

TEST_F(LevelFrame, BackLeavesAnInterstitialRequestAndOpensTheSelectionWithOrWithoutAds) {
  for (bool withAds : {false, true}) {
    // The network lives for one pass only, so the world has to be given a null ad service before
    // the pass ends, or it would keep a pointer to a destroyed object.
    eng::ads::SimulatedNetwork network;
    ASSERT_TRUE(world.loadSceneNow("testlevel"));
    if (withAds) {
      world.setAds(&network);
      AdCalls::configFile = FRAME_TEST_AD_CONFIG;
      world.create("AdCalls").add<AdCalls>();
    }
    // Starts from 1 so that the 5 read later must have been written after this point, by the way
    // out through Back.
    world.prefs().setInt("showADs", 1);
    frames(2);
    ASSERT_EQ(AdCalls::instance.get() != nullptr, withAds);
    object("testlevel").get<TestLevel>()->BackBtnClick();
    frames(1);
    EXPECT_EQ(world.prefs().getInt("showADs"), 5) << (withAds ? "with" : "without") << " an ad service";
    EXPECT_EQ(world.sceneName(), "selection");
    if (eng::Object* service = world.findAny("AdCalls")) service->destroy();
    world.setAds(nullptr);
    frames(1);
  }
}

TEST_F(LevelFrame, StartAppliesTheStoredSwitchesVolumeLast) {
  // A stored 0 turns the volume to 1, a stored 5 turns it to 0, and other numbers leave it as it
  // was. The music switch goes first: 5/0 from volume 0 ends at 1 because the volume switch has
  // the last word, while 5/3 from 1 ends at 0 because 3 changes nothing. 7/9 keeps either starting
  // volume.
  struct {
    int music, volume;
    float start, expected;
  } cases[] = {{0, 0, 0, 1}, {5, 5, 1, 0}, {5, 0, 0, 1}, {0, 5, 1, 0}, {7, 9, 0.0f, 0.0f}, {7, 9, 1, 1}, {5, 3, 1, 0}};
  for (auto& c : cases) {
    world.prefs().setInt("soundBtn", c.music);
    world.prefs().setInt("volumeBtn", c.volume);
    world.audio().volume = c.start;
    // The switches are read as the level starts, so they must be stored before each reload.
    ASSERT_TRUE(world.loadSceneNow("testlevel"));
    frames(1);
    EXPECT_EQ(world.audio().volume, c.expected) << c.music << "/" << c.volume;
  }
}

TEST_F(LevelFrame, QuickSoundToggleFlipsTheFlagSpriteAndVolume) {
  frames(1);
  auto* level = object("testlevel").get<TestLevel>();
  // Fixes the starting state, so the first call is sure to turn the sound off and the second to
  // turn it on again.
  GameManager::Instance().SoundOn = true;
  level->Sound();
  EXPECT_EQ(world.audio().volume, 0.0f);
  EXPECT_EQ(world.log().lastLine(), "Sound Off ");
  EXPECT_EQ(object("SoundBtn").get<eng::Sprite>()->resource, "Sound/SoundOff");
  level->Sound();
  EXPECT_EQ(world.audio().volume, 1.0f);
  EXPECT_EQ(world.log().lastLine(), "Sound On ");
  EXPECT_EQ(object("SoundBtn").get<eng::Sprite>()->resource, "Sound/SoundOn");
}

TEST_F(LevelFrame, FeedbackPlaysANumberedBurstAndSound) {
  frames(1);
  auto* level = object("testlevel").get<TestLevel>();
  world.audio().clipLength = [](std::string_view) { return 1.0; };
  for (int i = 0; i < 40; ++i) level->SoundParticles1();
  int hits = 0, tasks = 0;
  // Each comparison adds 1 for a burst played at least once, however often it ran. All five bursts
  // must turn up in the 40 calls, but only ten of the twelve sounds numbered 2 to 13.
  for (int h = 1; h <= 5; ++h) hits += object("Hit" + std::to_string(h)).get<eng::ParticleEffect>()->playCount() > 0;
  for (int t = 2; t <= 13; ++t)
    tasks += object("TaskSound" + std::to_string(t)).get<eng::AudioSource>()->playCount() > 0;
  EXPECT_EQ(hits, 5);
  EXPECT_GE(tasks, 10);
  EXPECT_EQ(object("TaskSound1").get<eng::AudioSource>()->playCount(), 0u) << "TaskSound1 is for items only";
  level->SoundParticles2();
  EXPECT_EQ(object("TaskSound1").get<eng::AudioSource>()->playCount(), 1u);
}

}  // namespace
}  // namespace game::testing
