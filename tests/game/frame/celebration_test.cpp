// A finished level is celebrated: as its Next button starts to grow in, a band
// of light sweeps the room, the room twinkles and a chime rings, and the level
// of a selection entry stores its mark. The Next button keeps its timing, and
// the garage's first Next, which only hands over to the car wash, is no end.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/sprite.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/ui/button.hpp"
#include "game/levels/frame/level_controller.hpp"
#include "game/levels/frame/spotless_moment.hpp"
#include "game/levels/garage/scene3.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

struct Finish {
  const char* scene;
  const char* doneKey;  // null: a scene of the fourth entry's chain before its last
};

class Celebration : public PlayedWorld, public ::testing::WithParamInterface<Finish> {
 protected:
  Celebration() { openGameScene(GetParam().scene); }

  LevelController& level() {
    for (eng::Object* o : world.objects())
      if (auto* c = o->get<LevelController>()) return *c;
    throw std::runtime_error("no level controller");
  }
  SpotlessMoment& moment() { return *object("Spotless").get<SpotlessMoment>(); }
  const std::string doneKeyOr(const char* key) { return key ? key : ""; }
};

TEST_P(Celebration, TheRoomGlintsAndChimesAsNextGrowsInAndTheLevelIsMarked) {
  if (std::string_view(GetParam().scene) == "scene3") {
    // The garage half is done: Next hands over to the car wash, nothing more.
    level().NextCome();
    seconds(1.6);
    EXPECT_EQ(moment().plays(), 0);
    EXPECT_FALSE(world.prefs().hasKey(GetParam().doneKey));
    tap("NextButton");
    seconds(2.1);
  }
  level().NextCome();
  EXPECT_EQ(moment().plays(), 1);
  EXPECT_EQ(object("SpotlessChime").get<eng::AudioSource>()->playCount(), 1u);
  EXPECT_TRUE(object("SpotlessSparkle").get<eng::ParticleEffect>()->isPlaying());
  for (const char* key : {"Level1Done", "Level2Done", "Level3Done", "Level4Done"}) {
    if (doneKeyOr(GetParam().doneKey) == key) {
      EXPECT_EQ(world.prefs().getInt(key), 1);
    } else {
      EXPECT_FALSE(world.prefs().hasKey(key)) << key;
    }
  }

  eng::Object& band = object("Spotless");
  float startX = band.localPosition().x;
  seconds(0.55);
  EXPECT_GT(alpha("Spotless"), 0.6f) << "bright as it crosses the middle";
  EXPECT_GT(band.localPosition().x, startX + 5);
  eng::Object& next = object("NextButton");
  EXPECT_LT(next.localScale().x, 0.2f) << "Next still grows in after its half second";
  seconds(1.0);
  EXPECT_LE(alpha("Spotless"), 0.0f) << "gone by the time Next is up";
  EXPECT_EQ(next.localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_TRUE(next.get<eng::Button>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Celebration,
                         ::testing::Values(Finish{"scene1", "Level1Done"}, Finish{"scene2", "Level2Done"},
                                           Finish{"scene3", "Level3Done"}, Finish{"scene4", nullptr},
                                           Finish{"scene5", nullptr}, Finish{"scene6", "Level4Done"}),
                         [](const auto& info) { return std::string(info.param.scene); });

class SixthScene : public PlayedWorld {
 protected:
  SixthScene() { openGameScene("scene6"); }
};

TEST_F(SixthScene, ItsNextLeavesTheFinaleDueOnTheSelectionScreen) {
  EXPECT_FALSE(GameManager::Instance().finaleDue);
  object("scene6").get<LevelController>()->NextButton();
  EXPECT_TRUE(GameManager::Instance().finaleDue);
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
}

}  // namespace
}  // namespace game::testing
