// A phone sends the app to the background and brings it back. The events
// are pushed into a real window's queue, as SDL delivers them on a phone:
// by the first frame after going away the game's time has stopped, its
// sound is held and the settings are on disk, all before the mixer's next
// sync; coming back lets time and sound go on.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/audio/audio_source.hpp"
#include "engine/backends/sdl/sdl_app.hpp"
#include "engine/prefs/store.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using sdl_test::Script;

void pushAppEvent(SDL_EventType type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What one frame's update saw.
struct Seen {
  bool suspended;
  bool soundHeld;  // the looping sound's channel is paused in the mixer
  double delta;
  friend bool operator==(const Seen&, const Seen&) = default;
};
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{suspended " << s.suspended << ", held " << s.soundHeld << ", delta " << s.delta << "}";
}

// Only turns a sound that never starts into a failure, not a timing.
constexpr int kGiveUp = 6000;

class Lifecycle : public sdl_test::WorldTest {
 protected:
  Lifecycle() {
    folder.write("sounds/Hum.json",
                 R"({"loop": true, "peak": 0.5, "voices": [{"wave": "square", "freq": 220, "length": 0.2}]})");
    std::filesystem::create_directories(folder.path() / "sprites");
    options.assets = folder.path();
    options.window = sdl_test::testWindow(480, 320);
    world.setPrefs(&store);
    store.setInt("Level2Lock", 1);
  }

  sdl_test::ScratchFolder folder;
  eng::prefs::Store store{folder.path() / "settings.json"};
  eng::sdl::RunOptions options;
};

TEST_F(Lifecycle, TheBackgroundStopsTimeAndSoundAndWritesTheSettingsAndTheForegroundResumes) {
  auto* hum = world.create("Hum").add<eng::AudioSource>();
  hum->clip = "Hum";
  hum->loop = true;
  hum->play();

  std::vector<Seen> seen;
  std::string settingsWhenAway;
  int away = 0;  // the frame that pushed the background event
  world.create("Script").add<Script>()->step = [&](eng::World& w, int frame) {
    // The clip is made on a worker; the phone leaves once it is heard.
    if (!away) {
      if (Mix_Playing(-1) == 0 && frame < kGiveUp) return;
      std::filesystem::remove(store.file());
      pushAppEvent(SDL_APP_WILLENTERBACKGROUND);
      away = frame;
      return;
    }
    seen.push_back({w.suspended(), Mix_Paused(-1) == 1, w.time().delta});
    if (frame == away + 1) settingsWhenAway = contentsOf(store.file());
    if (frame == away + 3) pushAppEvent(SDL_APP_DIDENTERFOREGROUND);
    if (frame == away + 6) w.platform().quit();
  };

  ASSERT_EQ(eng::sdl::runSdl(world, options), 0);
  ASSERT_LT(away, kGiveUp) << "the looping sound never started";
  EXPECT_EQ(seen, (std::vector<Seen>{{true, true, 0},
                                     {true, true, 0},
                                     {true, true, 0},
                                     {false, true, seen[3].delta},  // the mixer lets go after this frame
                                     {false, false, seen[4].delta},
                                     {false, false, seen[5].delta}}));
  for (size_t i : {3u, 4u, 5u}) EXPECT_GT(seen[i].delta, 0) << "frame " << away + 1 + int(i);
  EXPECT_NE(settingsWhenAway.find("\"Level2Lock\":1"), std::string::npos) << settingsWhenAway;
  EXPECT_TRUE(hum->isPlaying());
}

}  // namespace
