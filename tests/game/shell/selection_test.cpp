// The level selection screen: locks from the stored keys, the interstitial
// that a Back press left due, the level buttons, the quick sound toggles,
// More Games, and where the buttons sit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/camera.hpp"
#include "engine/physics/box.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/game_manager.hpp"
#include "game/shell/selection.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

// Drives the level selection scene through stored keys, taps and direct calls, and reads the
// outcome from sprites, play counts, the log and the scene name. A test stores its keys before
// load() and then runs a frame, in which the screen acts on them. Locks, the interstitial and the
// finished marks all come from world.prefs(), which starts empty in each test because the fixture
// opens a new file. The helpers look components up by name at each call, so they read whichever
// scene is current. SelectionMarks builds on this class and adds GameManager's finaleDue flag,
// which sets off the finale.
class Selection : public ShellFixture {
 protected:
  selection& screen() { return component<selection>("selection"); }
  float lockAlpha(int level) { return component<eng::Sprite>("lock" + std::to_string(level)).color.a; }
  bool levelOpen(int level) { return buttonOn("Button" + std::to_string(level)); }
  void setLevelOpen(int level, bool open) {
    std::string n = std::to_string(level);
    component<eng::Button>("Button" + n).setEnabled(open);
    component<eng::BoxCollider>("Button" + n).setEnabled(open);
    component<eng::Sprite>("lock" + n).color.a = open ? 0.0f : 1.0f;
  }
};

TEST_F(Selection, AFirstRunShowsOnlyTheFirstLevelOpenAndAsksForNoInterstitial) {
  // The service has to run before the load: callsOf() reads the network that startAdService()
  // creates, and a count of 0 only means something when a request could have been answered.
  startAdService();
  load("selection");
  frames(1);
  EXPECT_TRUE(levelOpen(1));
  for (int level = 2; level <= 4; ++level) {
    EXPECT_FALSE(levelOpen(level)) << level;
    EXPECT_EQ(lockAlpha(level), 1.0f) << level;
  }
  EXPECT_EQ(callsOf("showInterstitial"), 0);
  // A first run leaves the key missing rather than storing a default for it.
  EXPECT_FALSE(world.prefs().hasKey("showADs"));
  EXPECT_TRUE(GameManager::Instance().SoundOn);
  EXPECT_FALSE(platform().fullScreen);
  EXPECT_FLOAT_EQ(world.camera().aspect, 1.5f);
}

// Only two values decide: 1 opens and 0 locks, with a missing key counting as 0. The others are
// tried over both states where that matters: 7 over a locked card leaves it locked, 7 over an open
// card leaves it open, so the screen must write nothing for them.
TEST_F(Selection, ALockKeyOpensOnOneClosesOnZeroAndOtherwiseLeavesTheSceneAlone) {
  struct {
    std::optional<int> stored;
    bool sceneOpen, open;
  } cases[] = {
      {std::nullopt, true, false}, {1, false, true}, {0, true, false},
      {7, false, false},           {7, true, true},  {-1, true, true},
      {2, false, false},
  };
  for (auto& c : cases) {
    // The case without a key has to come first. Each round ends by storing 0, so from the second
    // round on the key exists.
    if (c.stored) world.prefs().setInt("Level3Lock", *c.stored);
    load("selection");
    // Has to stand between load() and the first frame: the load would overwrite it, and after the
    // frame the screen has already applied the key.
    setLevelOpen(3, c.sceneOpen);
    frames(1);
    std::string label =
        std::to_string(c.stored.value_or(-99)) + (c.sceneOpen ? " over an open button" : " over a locked one");
    EXPECT_EQ(levelOpen(3), c.open) << label;
    EXPECT_EQ(lockAlpha(3), c.open ? 0.0f : 1.0f) << label;
    EXPECT_FALSE(levelOpen(2)) << "the other keys are untouched: " << label;
    world.prefs().setInt("Level3Lock", 0);
  }
}

TEST_F(Selection, UnlockedLevelsTakePresses) {
  // There is no key for level 1; it is open without one, as the first-run test shows.
  for (const char* key : {"Level2Lock", "Level3Lock", "Level4Lock"}) world.prefs().setInt(key, 1);
  load("selection");
  frames(1);
  for (int level = 2; level <= 4; ++level) EXPECT_EQ(lockAlpha(level), 0.0f) << level;
  tap("Button4");
  // The level opens in a pass after the press is handled, so one more frame follows the two that
  // tap() runs.
  frames(1);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene4");
  EXPECT_EQ(world.sceneName(), "loading");
}

// A locked level opens nothing, yet answers the finger: its card shakes
// and comes back to where it stood, and the lock rattles, at every tap.
TEST_F(Selection, ALockedLevelOpensNothingButShakesAndRattles) {
  load("selection");
  frames(1);
  // The resting place is taken before any tap, as the reference for both the shake and the return.
  const eng::Vec3 home = object("Button2").localPosition();
  tap("Button2");
  frames(2);
  EXPECT_EQ(world.sceneName(), "selection");
  EXPECT_EQ(component<eng::AudioSource>("TaskSound1").playCount(), 0u);
  EXPECT_EQ(component<eng::AudioSource>("LockSound").playCount(), 1u);
  EXPECT_NE(object("Button2").localPosition(), home) << "it shakes";
  // This tap lands while the card is off its place. A shake that took the current position as its
  // home would leave the card shifted, and the exact comparison below would catch it.
  tap("Button2");  // again, mid-shake
  EXPECT_EQ(component<eng::AudioSource>("LockSound").playCount(), 2u);
  // The full length of a shake counted from the second tap, plus 0.1 s (6 frames) for the card to
  // settle.
  seconds(selection::kShakes * selection::kShakeSeconds + 0.1);
  EXPECT_EQ(object("Button2").localPosition(), home) << "and stands where it stood";
  // Only the height is compared, and with card 2's resting height, so this relies on the two cards
  // standing in one row.
  EXPECT_EQ(object("Button3").localPosition().y, home.y) << "the other cards never moved";
}

TEST_F(Selection, AnUnlockedLevelDoesNotShake) {
  world.prefs().setInt("Level2Lock", 1);
  load("selection");
  frames(1);
  // Sends the press alone and counts after its one frame, without the release and second frame of
  // tap(). LockSound has to be still in the scene then, since component() throws when the name is
  // not found.
  world.input().press(world.camera().worldToScreen(object("Button2").position()));
  frames(1);
  EXPECT_EQ(component<eng::AudioSource>("LockSound").playCount(), 0u);
}

// One stored value of showADs and what the screen's first frame makes of it. A stored 0 means the
// key is not written at all, and an empty `after` means it must still be missing; `requests` is
// compared only when the service runs.
struct DueCase {
  int stored;
  bool adService;
  int requests;
  std::optional<int> after;
};

class SelectionInterstitial : public Selection, public ::testing::WithParamInterface<DueCase> {};

TEST_P(SelectionInterstitial, IsAskedForOnlyWhenDueAndThenMarkedDone) {
  const DueCase& c = GetParam();
  if (c.adService) startAdService();
  if (c.stored) world.prefs().setInt("showADs", c.stored);
  load("selection");
  frames(1);
  // Without the service there is no network object for callsOf() to read.
  if (c.adService) {
    EXPECT_EQ(callsOf("showInterstitial"), c.requests);
  }
  std::optional<int> after;
  // Asking hasKey() first keeps a missing key apart from any stored number.
  if (world.prefs().hasKey("showADs")) after = world.prefs().getInt("showADs");
  EXPECT_EQ(after, c.after);
}

// Only 5 is due, and it turns into 1 even when no service was there to ask. 1 and 3 stay as
// stored, and a missing key is not created.
INSTANTIATE_TEST_SUITE_P(StoredShowADs, SelectionInterstitial,
                         ::testing::Values(DueCase{5, true, 1, 1}, DueCase{5, false, 0, 1}, DueCase{1, true, 0, 1},
                                           DueCase{0, true, 0, std::nullopt}, DueCase{3, true, 0, 3}));

TEST_F(Selection, EachLevelButtonSoundsBurstsAndOpensItsLevelThroughTheLoadingScreen) {
  for (int level = 1; level <= 4; ++level) {
    // The round before ended in the loading scene, so each level needs a new load. That also
    // starts the sounds' play counts again, which is why 1 is expected in each round.
    load("selection");
    frames(1);
    // Called directly because no lock key is stored: levels 2 to 4 are locked and a tap would not
    // open them, while SelectionButton goes by the number alone. It also lets the checks below run
    // before any frame passes.
    screen().SelectionButton(level);
    EXPECT_EQ(world.log().lastLine(), " Button Pressed is = " + std::to_string(level));
    EXPECT_EQ(component<eng::AudioSource>("TaskSound1").playCount(), 1u);
    EXPECT_TRUE(component<eng::ParticleEffect>("Hit" + std::to_string(level)).isPlaying());
    EXPECT_EQ(world.sceneName(), "selection") << "the level opens in a later pass";
    frames(1);
    EXPECT_EQ(world.log().lastLine(), " Selection " + std::to_string(level) + " ");
    EXPECT_EQ(GameManager::Instance().SceneToLoad, "scene" + std::to_string(level));
    EXPECT_EQ(world.sceneName(), "loading");
  }
}

TEST_F(Selection, AnUnknownLevelNumberOnlyLogsAndSounds) {
  load("selection");
  frames(1);
  // Set to a known name first, so the check at the end shows that the call did not overwrite it.
  GameManager::Instance().SceneToLoad = "selection";
  screen().SelectionButton(5);
  EXPECT_EQ(world.log().lastLine(), " Button Pressed is = 5");
  EXPECT_EQ(component<eng::AudioSource>("TaskSound1").playCount(), 1u);
  for (int hit = 1; hit <= 4; ++hit)
    EXPECT_EQ(component<eng::ParticleEffect>("Hit" + std::to_string(hit)).playCount(), 0u) << hit;
  // A known level opens after one frame; three give a deferred opening ample time to show itself.
  frames(3);
  EXPECT_EQ(world.sceneName(), "selection");
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
}

TEST_F(Selection, EscapeGoesBackToTheSplash) {
  load("selection");
  frames(1);
  escape();
  EXPECT_EQ(world.sceneName(), "splash");
}

// The screen's sound button marks silence with the cross over an unchanged
// picture; it counts sound as on when the screen starts, whatever the volume.
TEST_F(Selection, TheSoundButtonShowsTheCrossWhileSoundIsOffCountingOnAtStartEvenWhenMuted) {
  // Silence before the load tells the two readings apart: a screen that went by the volume would
  // take the first tap as switching sound on, not off.
  world.audio().volume = 0;
  load("selection");
  frames(1);
  EXPECT_EQ(component<eng::Sprite>("Cross").color.a, 0.0f);
  tap("SoundBtn");
  EXPECT_EQ(world.log().lastLine(), "Sound Off ");
  EXPECT_EQ(world.audio().volume, 0.0f);
  EXPECT_FALSE(GameManager::Instance().SoundOn);
  EXPECT_EQ(component<eng::Sprite>("Cross").color, eng::Color::white(1));
  EXPECT_EQ(component<eng::Sprite>("SoundBtn").resource, "Sound/SoundOn");
  tap("SoundBtn");
  EXPECT_EQ(world.log().lastLine(), "Sound On ");
  EXPECT_EQ(world.audio().volume, 1.0f);
  EXPECT_EQ(component<eng::Sprite>("Cross").color, eng::Color::white(0));
  EXPECT_EQ(component<eng::Sprite>("SoundBtn").resource, "Sound/SoundOn");
}

TEST_F(Selection, TheLevelStyleToggleSwapsThePictureAndLeavesTheCrossAlone) {
  load("selection");
  frames(1);
  // Sound() is called directly because a tap on SoundBtn takes the other path, the one with the
  // cross. Both set the same global volume.
  screen().Sound();
  EXPECT_EQ(component<eng::Sprite>("SoundBtn").resource, "Sound/SoundOff");
  EXPECT_EQ(world.audio().volume, 0.0f);
  EXPECT_EQ(component<eng::Sprite>("Cross").color.a, 0.0f);
  screen().Sound();
  EXPECT_EQ(component<eng::Sprite>("SoundBtn").resource, "Sound/SoundOn");
  EXPECT_EQ(world.audio().volume, 1.0f);
}

TEST_F(Selection, MoreGamesOpensTheGamesPageAndStaysOnTheScreen) {
  load("selection");
  frames(1);
  tap("MoreGames");
  // The expected address is read from the screen's own field, so the test holds for whatever page
  // the scene names.
  EXPECT_EQ(world.log().lastLine(), "opened " + screen().moreGamesUrl);
  frames(2);
  EXPECT_EQ(world.sceneName(), "selection");
}

// Locked cards count too: they stay where a finger lands.
TEST_F(Selection, EveryButtonLiesWholeOnTheScreenClearOfTheOthers) {
  load("selection");
  frames(1);
  std::vector<std::pair<std::string, eng::physics::Box>> buttons;
  // Buttons are gathered from the scene itself, so one added later is checked too.
  for (eng::Object* o : world.objects())
    if (o->get<eng::Button>()) buttons.emplace_back(o->name(), component<eng::BoxCollider>(o->name()).worldBox());
  // Stops here if too few were found, since the loops below would pass over an empty list without
  // checking anything.
  ASSERT_GE(buttons.size(), 6u) << "four cards, the sound button and More Games";
  const eng::Camera& camera = world.camera();
  float halfWidth = camera.viewWidth() / 2, halfHeight = camera.viewHeight() / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, box] = buttons[i];
    // Half sizes run along the screen's axes only for an unturned box, and the two edge checks
    // below depend on that.
    EXPECT_EQ(box.angleDegrees, 0.0f) << name;
    // The distance from the view's centre plus half the box must stay within half the view: with a
    // half width of 7.5, a box 6 from the centre may reach at most 1.5 further.
    EXPECT_LE(std::abs(box.center.x - camera.position.x) + box.halfSize.x, halfWidth) << name;
    EXPECT_LE(std::abs(box.center.y - camera.position.y) + box.halfSize.y, halfHeight) << name;
    // Starting at i + 1 takes each pair once and never sets a box against itself; six buttons make
    // 15 pairs.
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(eng::physics::overlaps(box, buttons[j].second)) << name << " and " << buttons[j].first;
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Each finished level's card wears a mark; at the end of the game they pop in
// one after another and a finale rings out over them.
class SelectionMarks : public Selection {
 protected:
  float markAlpha(int level) { return component<eng::Sprite>("done" + std::to_string(level)).color.a; }
};

// Without Done keys, an open lock on level N + 1 marks level N: Level2Lock and Level3Lock mark 1
// and 2. Level 4 has no lock after it, so only its own key can mark it.
TEST_F(SelectionMarks, EachStoredMarkShowsOnItsCardAndNoOther) {
  struct {
    std::vector<const char*> keys;
    std::vector<int> marked;
  } cases[] = {
      {{}, {}},
      {{"Level1Done"}, {1}},
      {{"Level1Done", "Level3Done"}, {1, 3}},
      {{"Level1Done", "Level2Done", "Level3Done", "Level4Done"}, {1, 2, 3, 4}},
      // A file from before the marks: finishing a level is what unlocked the next.
      {{"Level2Lock", "Level3Lock"}, {1, 2}},
      {{"Level2Lock", "Level3Lock", "Level4Lock"}, {1, 2, 3}},
  };
  for (auto& c : cases) {
    // The store carries over from case to case, so all seven keys go back to 0, which has to read
    // as not finished and not unlocked.
    for (const char* key :
         {"Level1Done", "Level2Done", "Level3Done", "Level4Done", "Level2Lock", "Level3Lock", "Level4Lock"})
      world.prefs().setInt(key, 0);
    for (const char* key : c.keys) world.prefs().setInt(key, 1);
    load("selection");
    frames(1);
    for (int level = 1; level <= 4; ++level) {
      bool marked = std::find(c.marked.begin(), c.marked.end(), level) != c.marked.end();
      EXPECT_EQ(markAlpha(level), marked ? 1.0f : 0.0f) << "level " << level << " with " << c.keys.size() << " keys";
    }
    // Even four marks stay quiet here, because finaleDue was not set.
    EXPECT_EQ(component<eng::AudioSource>("FinaleSound").playCount(), 0u);
  }
}

TEST_F(SelectionMarks, AnOldSettingsFileStillReadsWithItsLocksAndSwitches) {
  auto file = std::filesystem::temp_directory_path() / ("spotless-old-settings-" + std::to_string(getpid()) + ".json");
  {
    // The inner block closes the stream, so the whole text is on disk before the store opens the
    // file.
    std::ofstream out(file);
    out << "{\n  \"Level2Lock\": 1,\n  \"Level3Lock\": 1,\n  \"soundBtn\": 5,\n  \"volumeBtn\": 0,\n  \"showADs\": "
           "1\n}\n";
  }
  eng::prefs::Store old(file);
  world.setPrefs(&old);
  load("selection");
  frames(1);
  EXPECT_TRUE(levelOpen(2));
  EXPECT_TRUE(levelOpen(3));
  EXPECT_FALSE(levelOpen(4));
  EXPECT_EQ(markAlpha(1), 1.0f);
  EXPECT_EQ(markAlpha(2), 1.0f);
  EXPECT_EQ(markAlpha(3), 0.0f);
  EXPECT_EQ(old.getInt("soundBtn"), 5);
  EXPECT_FALSE(old.hasKey("Level1Done")) << "reading writes nothing";
  // The world holds a pointer to `old`, which ends with this test body, while the world lives on
  // in the fixture; it has to be given the fixture's store again first.
  world.setPrefs(&store_);
  std::filesystem::remove(file);
}

TEST_F(SelectionMarks, AfterTheLastSceneTheMarksPopInOneByOneAndTheFinalePlaysOnce) {
  for (const char* key :
       {"Level2Lock", "Level3Lock", "Level4Lock", "Level1Done", "Level2Done", "Level3Done", "Level4Done"})
    world.prefs().setInt(key, 1);
  // Has to be set before the load; the screen clears it as it starts the finale, so it works for
  // one arrival.
  GameManager::Instance().finaleDue = true;
  load("selection");
  frames(1);
  EXPECT_FALSE(GameManager::Instance().finaleDue) << "played once";
  auto& pop = component<eng::AudioSource>("MarkSound");
  auto& finale = component<eng::AudioSource>("FinaleSound");
  for (int level = 1; level <= 4; ++level) EXPECT_LT(object("done" + std::to_string(level)).localScale().x, 0.5f);
  // At 0.4 s the marks are partway through their sequence: the first nearly full size, the fourth
  // still small. By 2 s all four are at exactly 1 and the finale has sounded.
  seconds(0.4);
  EXPECT_GT(object("done1").localScale().x, 0.9f) << "the first is in";
  EXPECT_LT(object("done4").localScale().x, 0.5f) << "the last still to come";
  EXPECT_EQ(finale.playCount(), 0u);
  seconds(1.6);
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(object("done" + std::to_string(level)).localScale().x, 1.0f);
  EXPECT_EQ(pop.playCount(), 4u);
  EXPECT_EQ(finale.playCount(), 1u);
  EXPECT_TRUE(component<eng::ParticleEffect>("FinaleSparkle").isPlaying());
  EXPECT_EQ(world.log().lastLine(), " Every room is spotless ");

  // The flag is now clear, so the marks must stand at full size without popping in. The sound is
  // looked up again because the earlier references belong to the scene just replaced.
  load("selection");
  seconds(2);
  EXPECT_EQ(component<eng::AudioSource>("FinaleSound").playCount(), 0u) << "a later arrival is quiet";
  EXPECT_EQ(object("done4").localScale().x, 1.0f);
}

}  // namespace
}  // namespace game::testing
