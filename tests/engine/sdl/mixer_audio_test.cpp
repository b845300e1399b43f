// Sound through SDL_mixer: a source plays on a channel of its own while the
// game says it plays, loops when it loops, stops when it stops; the global
// volume is the mixer's master volume, and 0 is silence. Without a device
// the game plays on with one warning.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/recipe_book.hpp"
#include "engine/backends/sdl/clip_bank.hpp"
#include "engine/backends/sdl/mixer_audio.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using eng::sdl::MixerAudio;

constexpr double kFrame = 1.0 / 60;

// True once `done` holds. The limit only turns a hung mixer into a failure:
// every wait here is for a few passes of the mixer.
bool eventually(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Counts what the mixer's thread does: its passes over the whole device,
// and the bytes it took from one channel. A test waits for so much mixing,
// however slowly the machine runs it, instead of sleeping for a time.
class MixWatch {
 public:
  MixWatch() { Mix_SetPostMix(countPass, this); }
  ~MixWatch() {
    Mix_SetPostMix(nullptr, nullptr);
    if (channel_ >= 0) Mix_UnregisterEffect(channel_, countBytes);  // already gone if the channel ended
  }
  MixWatch(const MixWatch&) = delete;
  MixWatch& operator=(const MixWatch&) = delete;

  void watch(int channel) {
    channel_ = channel;
    ASSERT_NE(Mix_RegisterEffect(channel, countBytes, nullptr, this), 0) << Mix_GetError();
  }
  long bytes() const { return bytes_; }
  // True once the mixer has made `n` more passes from now.
  bool passesGoBy(int n) const {
    int until = passes_ + n;
    return eventually([&] { return passes_ >= until; });
  }

 private:
  static void SDLCALL countPass(void* self, Uint8*, int) { ++static_cast<MixWatch*>(self)->passes_; }
  static void SDLCALL countBytes(int, void*, int len, void* self) { static_cast<MixWatch*>(self)->bytes_ += len; }

  int channel_ = -1;
  std::atomic<int> passes_{0};
  std::atomic<long> bytes_{0};
};

int playingChannel() {
  for (int channel = 0; channel < MixerAudio::kChannels; ++channel)
    if (Mix_Playing(channel)) return channel;
  return -1;
}

class MixerTest : public sdl_test::WorldTest {
 protected:
  MixerTest() {
    sounds.write("Tone.json", R"({"peak": 0.8, "voices": [{"wave": "sine", "freq": 440, "length": 0.25}]})");
    sounds.write("Hum.json",
                 R"({"loop": true, "peak": 0.5, "voices": [{"wave": "square", "freq": 220, "length": 0.2}]})");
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
  // While held, the device's thread mixes nothing, so a one-shot cannot play
  // out while a test looks at the channels, however long the test is held up.
  static void holdDevice() {
    SDL_AudioDeviceID held = 0;
    // The mixer keeps its device's id to itself; it is the one output open.
    for (SDL_AudioDeviceID id = 2; id < 16 && !held; ++id)
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) held = id;
    ASSERT_NE(held, 0u) << "no sound device is playing";
    SDL_PauseAudioDevice(held, 1);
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

// The window's sound takes the recipes that the book has read: the folder
// is not read again (here it has changed since, and would give an error and
// no Hum).
TEST_F(MixerTest, MadeFromTheStartUpRecipesItDoesNotReadTheFolderAgain) {
  useDriver("dummy");
  eng::audio::RecipeBook book(sounds.path(), world.log());
  ASSERT_EQ(book.clips().size(), 2u) << "the book reads the folder as it is first asked";
  sounds.write("Tone.json", "{ not a recipe");
  std::filesystem::remove(sounds.path() / "Hum.json");
  MixerAudio mixer(book, world.log());
  ASSERT_TRUE(mixer.deviceOpen());
  mixer.attach(world);
  mixer.clips().waitUntilReady();
  EXPECT_TRUE(lines.empty()) << lines.front();
  EXPECT_NEAR(world.audio().lengthOf("Tone"), 0.3, 0.06);
  EXPECT_GT(world.audio().lengthOf("Hum"), 0);
  holdDevice();
  source("Tone").play();
  source("Hum", true).play();
  frames(mixer, 1);
  EXPECT_EQ(Mix_Playing(-1), 2);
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
  holdDevice();
  eng::AudioSource& tone = source("Tone");
  tone.volume = 0.25f;
  tone.play();
  frames(*mixer, 1);
  ASSERT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(playingChannel(), -1), 32);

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
  holdDevice();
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
  MixWatch mixed;
  source("Hum", true).play();
  frames(*mixer, 1);
  const int hum = playingChannel();
  ASSERT_GE(hum, 0);
  mixed.watch(hum);
  source("Tone").play();
  frames(*mixer, 1);
  ASSERT_EQ(Mix_Playing(-1), 2);

  // The one-shot is longer than one round of the loop.
  const long loopBytes = long(Mix_GetChunk(hum)->alen);
  ASSERT_TRUE(eventually([&] { return Mix_Playing(-1) < 2; })) << "the one-shot never played out";
  EXPECT_GT(mixed.bytes(), loopBytes) << "the one-shot ended before the loop came round";
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(Mix_Playing(hum)) << "the loop went quiet with the one-shot";
  ASSERT_TRUE(eventually([&] { return mixed.bytes() > 3 * loopBytes; }));
  EXPECT_TRUE(Mix_Playing(hum)) << "the loop went quiet after " << mixed.bytes() / loopBytes << " rounds";
}

TEST_F(MixerTest, PausingHoldsEveryChannelAndResumingLetsThemGo) {
  useDriver("dummy");
  auto mixer = openMixer();
  MixWatch mixed;
  source("Hum", true).play();
  frames(*mixer, 1);
  ASSERT_EQ(Mix_Playing(-1), 1);
  mixed.watch(playingChannel());
  // SDL_mixer marks a paused channel with the millisecond it paused at, and
  // a mark of 0 reads as not paused: wait out SDL's first millisecond.
  ASSERT_TRUE(eventually([] { return SDL_GetTicks() > 0; }));

  world.audio().paused = true;
  frames(*mixer, 1);
  EXPECT_EQ(Mix_Paused(-1), 1);
  const long held = mixed.bytes();
  ASSERT_TRUE(mixed.passesGoBy(3));
  EXPECT_EQ(mixed.bytes(), held) << "a paused channel went on playing";

  world.audio().paused = false;
  frames(*mixer, 1);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(eventually([&] { return mixed.bytes() > held; })) << "the channel stayed held after resuming";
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
      MixWatch mixed;
      world.audio().volume = c.volume;
      source("Hum", true).play();
      frames(*mixer, 1);
      ASSERT_EQ(Mix_Playing(-1), 1);
      // Every pass the mixer makes is written out, the last one when the device closes.
      ASSERT_TRUE(mixed.passesGoBy(3)) << c.volume;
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
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("\"Nothing\"") != std::string::npos; }), 1);
}

}  // namespace
