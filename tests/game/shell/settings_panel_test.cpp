// The settings panel on the main menu: two stored toggles, 0 on and 5 off,
// each setting the global volume by itself; anything else is left alone.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/sprite.hpp"
#include "game/shell/setting_btn.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

// Checks how the two switches read their keys, change their pictures and drive the one volume they
// share. Keys go in before load(), because loading the menu is when the panel applies them; after
// that the tests call the toggles directly or tap them. Whichever switch acted last decides the
// volume, even when the other's picture then says something else.
class SettingsPanel : public ShellFixture {
 protected:
  void store(std::optional<int> music, std::optional<int> volume) {
    if (music) world.prefs().setInt("soundBtn", *music);
    if (volume) world.prefs().setInt("volumeBtn", *volume);
  }
  std::string musicArt() { return component<eng::Image>("MusicBtn").resource; }
  std::string volumeArt() { return component<eng::Image>("VolumeBtn").resource; }
  settingBtn& panel() { return component<settingBtn>("SettingsButton"); }
};

// With 5 and 0 stored, music sets the volume to 0 and the volume switch then sets it to 1. With 5
// and 7, music sets 0 and the 7 changes nothing, so it stays 0. Missing keys are written as 0.
TEST_F(SettingsPanel, OpeningAppliesMusicThenVolumeAndWritesBackWhatItFound) {
  struct {
    std::optional<int> music, volume;
    float volumeBefore;
    const char *musicShown, *volumeShown;
    int musicStored, volumeStored;
    float volumeAfter;
  } cases[] = {
      {{}, {}, 0, "Shell/MusicOn", "Shell/VolumeOn", 0, 0, 1},  // a first run
      {5, 0, 0, "Shell/MusicOff", "Shell/VolumeOn", 5, 0, 1},   // the volume switch has the last word
      {0, 5, 1, "Shell/MusicOn", "Shell/VolumeOff", 0, 5, 0},  {5, 5, 1, "Shell/MusicOff", "Shell/VolumeOff", 5, 5, 0},
      {5, 7, 1, "Shell/MusicOff", "Shell/VolumeOn", 5, 7, 0},  // 7 is left alone
      {7, 9, 0, "Shell/MusicOn", "Shell/VolumeOn", 7, 9, 0},   {7, 9, 1, "Shell/MusicOn", "Shell/VolumeOn", 7, 9, 1},
  };
  for (auto& c : cases) {
    // An empty value leaves the key as it is, so the first run has to stay the first case: opening
    // the panel writes both keys, and the store outlasts each load.
    store(c.music, c.volume);
    // The pair 7 and 9 is tried from 0 and from 1, which shows that the volume is left alone and
    // not set to either.
    world.audio().volume = c.volumeBefore;
    // No frame follows, so the panel must have applied the keys by the time the load returns.
    load("mainmenu");
    std::string label = std::to_string(c.music.value_or(-1)) + "/" + std::to_string(c.volume.value_or(-1));
    EXPECT_EQ(musicArt(), c.musicShown) << label;
    EXPECT_EQ(volumeArt(), c.volumeShown) << label;
    EXPECT_TRUE(world.prefs().hasKey("soundBtn") && world.prefs().hasKey("volumeBtn")) << label;
    EXPECT_EQ(world.prefs().getInt("soundBtn"), c.musicStored) << label;
    EXPECT_EQ(world.prefs().getInt("volumeBtn"), c.volumeStored) << label;
    EXPECT_EQ(world.audio().volume, c.volumeAfter) << label;
  }
}

TEST_F(SettingsPanel, EachToggleSetsTheVolumeWithoutLookingAtTheOther) {
  load("mainmenu");
  panel().musicOnOff();
  EXPECT_EQ(musicArt(), "Shell/MusicOff");
  EXPECT_EQ(world.prefs().getInt("soundBtn"), 5);
  EXPECT_EQ(world.audio().volume, 0.0f) << "music off silences everything";
  panel().volumeOnOff();
  EXPECT_EQ(volumeArt(), "Shell/VolumeOff");
  EXPECT_EQ(world.prefs().getInt("volumeBtn"), 5);
  panel().volumeOnOff();
  EXPECT_EQ(volumeArt(), "Shell/VolumeOn");
  EXPECT_EQ(world.prefs().getInt("volumeBtn"), 0);
  EXPECT_EQ(world.audio().volume, 1.0f) << "volume on is audible again";
  EXPECT_EQ(musicArt(), "Shell/MusicOff") << "while music still shows off";
  panel().musicOnOff();
  EXPECT_EQ(musicArt(), "Shell/MusicOn");
  EXPECT_EQ(world.prefs().getInt("soundBtn"), 0);
}

TEST_F(SettingsPanel, AToggleCannotLeaveAValueItDoesNotKnow) {
  store(7, 3);
  load("mainmenu");
  // Set after the load and to 0, so a toggle that wrongly switched an unknown value to on would be
  // heard as 1.
  world.audio().volume = 0.0f;
  panel().musicOnOff();
  panel().volumeOnOff();
  EXPECT_EQ(world.prefs().getInt("soundBtn"), 7);
  EXPECT_EQ(world.prefs().getInt("volumeBtn"), 3);
  EXPECT_EQ(world.audio().volume, 0.0f);
  EXPECT_EQ(musicArt(), "Shell/MusicOn") << "as the scene set it";
}

TEST_F(SettingsPanel, TheSettingsButtonShowsAndHidesBothToggles) {
  load("mainmenu");
  seconds(0.1);
  // object() finds hidden objects as well; otherwise it would throw here.
  EXPECT_FALSE(object("MusicBtn").active());
  EXPECT_FALSE(object("VolumeBtn").active());
  tap("SettingsButton");
  EXPECT_TRUE(object("MusicBtn").active());
  EXPECT_TRUE(object("VolumeBtn").active());
  tap("MusicBtn");
  EXPECT_EQ(world.prefs().getInt("soundBtn"), 5) << "the shown toggle takes a press";
  tap("SettingsButton");
  EXPECT_FALSE(object("MusicBtn").active());
  EXPECT_FALSE(object("VolumeBtn").active());
}

}  // namespace
}  // namespace game::testing
