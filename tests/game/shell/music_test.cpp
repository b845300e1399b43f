// The background music holder: made by the splash, kept for the whole run,
// and never doubled when the splash is loaded again.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "game/shell/bg_sound_controller.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

using Music = ShellFixture;

// A destroyed object can still be listed in the world, so those are passed over and only live
// holders count.
std::vector<eng::Object*> holders(eng::World& world) {
  std::vector<eng::Object*> found;
  for (eng::Object* o : world.objects())
    if (!o->destroyed() && o->get<BgSoundController>()) found.push_back(o);
  return found;
}

TEST_F(Music, TheFirstHolderPlaysOnAcrossLoadsAndASecondRemovesItselfSilently) {
  load("splash");
  frames(1);
  ASSERT_TRUE(BgSoundController::instance);
  eng::Object* first = &BgSoundController::instance->object();
  auto& music = *first->get<eng::AudioSource>();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip, "bgmusic");

  for (const char* scene : {"mainmenu", "selection", "splash"}) {
    world.loadScene(scene);
    frames(2);
    // This has to stop the test when it fails: first and music point into the original holder and
    // may be used below only while it is still there.
    ASSERT_EQ(holders(world), std::vector<eng::Object*>{first}) << scene;
    EXPECT_EQ(&BgSoundController::instance->object(), first);
    EXPECT_TRUE(music.isPlaying()) << scene;
    // A restarted clip would also report that it is playing; only the count tells it from one that
    // played on.
    EXPECT_EQ(music.playCount(), 1u) << "never restarted, at " << scene;
  }
}

TEST_F(Music, TheSecondHoldersSoundNeverStarts) {
  load("splash");
  frames(1);
  eng::Object* first = &BgSoundController::instance->object();
  load("splash");
  eng::Object* second = nullptr;
  // Searched by name because holders() leaves out destroyed objects, and the second holder is
  // expected to be destroyed already, before any further frames are run.
  for (eng::Object* o : world.objects())
    if (o != first && o->name() == "BgSoundController") second = o;
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->destroyed());
  for (auto& c : second->components()) {
    if (auto* source = dynamic_cast<eng::AudioSource*>(c.get())) {
      // A count of 0 also rules out a sound that started and was cut off at once.
      EXPECT_EQ(source->playCount(), 0u);
    }
  }
}

}  // namespace
}  // namespace game::testing
