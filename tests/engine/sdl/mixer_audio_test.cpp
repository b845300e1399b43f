// Sound through SDL_mixer: a source plays on a channel of its own while the
// game says it plays, loops when it loops, stops when it stops; the global
// volume is the mixer's master volume, and 0 is silence. Without a device
// the game plays on with one warning.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/platform/sdl/clip_bank.hpp"
#include "engine/platform/sdl/mixer_audio.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using eng::sdl::MixerAudio;

constexpr double kFrame = 1.0 / 60;

class MixerTest : public sdl_test::WorldTest {
 protected:
  MixerTest() {
    sounds.write("Tone.json", R"({"peak": 0.8, "voices": [{"wave": "sine", "freq": 440, "length": 0.25}]})");
    sounds.write("Hum.json", R"({"loop": true, "peak": 0.5, "voices": [{"wave": "square", "freq": 220, "length": 0.2}]})");
    world.log().addErrorSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~MixerTest() override { unsetenv("SDL_DISKAUDIOFILE"); }
  static void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  std::unique_ptr<MixerAudio> openMixer() {
    auto mixer = std::make_unique<MixerAudio>(sounds.path(), world.log());
    mixer->attach(world);
    mixer->clips().waitUntilReady();
    return mixer;
  }
  eng::AudioSource& source(const std::string& clip, bool loop = false) {
    auto* s = world.create(clip).add<eng::AudioSource>();
    s->clip = clip;
    s->loop = loop;
    return *s;
  }
  void frames(MixerAudio& mixer, int n) {
    for (int i = 0; i < n; ++i) {
      world.frame(kFrame);
      mixer.sync(world);
    }
  }
  int warnings() const {
    return int(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("warning:", 0) == 0; }));
  }

  sdl_test::ScratchFolder sounds;
  std::vector<std::string> lines;
};

TEST_F(MixerTest, WithoutADeviceTheGamePlaysOnAfterOneWarning) {
  useDriver("no-such-driver");
  auto mixer = openMixer();
  EXPECT_FALSE(mixer->deviceOpen());
  source("Tone").play();
  frames(*mixer, 5);
  EXPECT_EQ(warnings(), 1);
  EXPECT_NEAR(world.audio().lengthOf("Tone"), 0.3, 0.06) << "lengths still come from the recipes";
  EXPECT_TRUE(world.find("Tone")->get<eng::AudioSource>()->isPlaying());
}

TEST_F(MixerTest, GlobalVolumeIsTheMastersAndTheMusicsVolume) {
  useDriver("dummy");
  auto mixer = openMixer();
  ASSERT_TRUE(mixer->deviceOpen());
  struct {
    float volume;
    int mixer;
  } cases[] = {{0, 0}, {1, MIX_MAX_VOLUME}, {0.5f, 64}};
  for (auto c : cases) {
    world.audio().volume = c.volume;
    frames(*mixer, 1);
    EXPECT_EQ(Mix_MasterVolume(-1), c.mixer) << c.volume;
    EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.volume;
  }
}

TEST_F(MixerTest, ASourcePlaysOnOneChannelAtItsVolumeUntilItStops) {
  useDriver("dummy");
  auto mixer = openMixer();
  eng::AudioSource& tone = source("Tone");
  tone.volume = 0.25f;
  tone.play();
  frames(*mixer, 1);
  ASSERT_EQ(Mix_Playing(-1), 1);
  int channel = 0;
  while (!Mix_Playing(channel)) ++channel;
  EXPECT_EQ(Mix_Volume(channel, -1), 32);

  tone.play();
  frames(*mixer, 1);
  EXPECT_EQ(Mix_Playing(-1), 1) << "a restart replaces the old play";

  tone.stop();
  frames(*mixer, 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, DestroyingOrDeactivatingASourceSilencesIt) {
  useDriver("dummy");
  auto mixer = openMixer();
  eng::AudioSource& a = source("Hum", true);
  eng::AudioSource& b = source("Tone");
  a.play();
  b.play();
  frames(*mixer, 1);
  ASSERT_EQ(Mix_Playing(-1), 2);
  a.object().destroy();
  b.object().setActive(false);
  frames(*mixer, 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, ALoopKeepsPlayingPastItsLength) {
  useDriver("dummy");
  auto mixer = openMixer();
  source("Hum", true).play();
  source("Tone").play();
  frames(*mixer, 1);
  ASSERT_EQ(Mix_Playing(-1), 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(Mix_Playing(-1), 1) << "the one-shot has played out, the loop goes on";
}

TEST_F(MixerTest, PausingHoldsEveryChannelAndResumingLetsThemGo) {
  useDriver("dummy");
  auto mixer = openMixer();
  source("Hum", true).play();
  frames(*mixer, 1);
  world.audio().paused = true;
  frames(*mixer, 1);
  EXPECT_EQ(Mix_Paused(-1), 1);
  world.audio().paused = false;
  frames(*mixer, 1);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

// The disk driver writes what the mixer made, so silence can be heard.
TEST_F(MixerTest, VolumeZeroMixesSilence) {
  struct {
    float volume;
    bool silent;
  } cases[] = {{0, true}, {1, false}};
  for (auto c : cases) {
    std::filesystem::path file = sounds.path() / ("mixed-" + std::to_string(c.volume) + ".raw");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    useDriver("disk");
    {
      auto mixer = openMixer();
      ASSERT_TRUE(mixer->deviceOpen());
      world.audio().volume = c.volume;
      source("Hum", true).play();
      frames(*mixer, 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      world.find("Hum")->destroy();
      frames(*mixer, 1);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 4000u) << c.volume;
    bool silent = std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; });
    EXPECT_EQ(silent, c.silent) << "volume " << c.volume;
  }
}

TEST(ClipSamples, AreClampedSixteenBitIntegers) {
  EXPECT_EQ(eng::sdl::toSamples16({0, 1, -1, 0.5f, 2, -3}),
            (eng::sdl::Samples16{0, 32767, -32767, 16384, 32767, -32767}));
}

TEST_F(MixerTest, AClipWithoutARecipeIsReportedAndSkipped) {
  useDriver("dummy");
  auto mixer = openMixer();
  source("Nothing").play();
  frames(*mixer, 3);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("\"Nothing\"") != std::string::npos; }), 1);
}

}  // namespace
