// The autoplay bot against the real garage: the rubbish, the dust, the water
// marks and the tyres, then the car wash through to the paint and the
// unlock, with nothing but what the screen shows, on several seeds.
#include <map>
#include <string>

#include "game/levels/garage/scene3.hpp"
#include "tests/game/autoplay/level_autoplay.hpp"

namespace game::autoplay {
namespace {

class AutoplayGarage : public LevelAutoplay {
 protected:
  AutoplayGarage() : LevelAutoplay("scene3") {
    world.log().addSink([this](std::string_view line) { ++logged[std::string(line)]; });
  }

  // Where the garage stands, for a failure message.
  std::string garageState() {
    std::string s;
    if (Scene3* g = Scene3::instance.get())
      s = "side button " + std::to_string(g->SideBtnCounter) + ", colour " + std::to_string(g->ColorNumber) + "; ";
    return s + state({"Arrow", "Dust1", "WaterMark1", "Bubbles", "Drop4"});
  }

  std::map<std::string, int> logged;  // each contact rule's line, by how often it was written
};

TEST_P(AutoplayGarage, FinishesBothHalvesFromTheFirstFrame) {
  Outcome out = play();
  EXPECT_TRUE(out.reachedGoal) << garageState();
  EXPECT_EQ(world.prefs().getInt("Level4Lock"), 1);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("autoplay: completed scene3 in ", 0), 0u) << said[0];
  // Every step was played, none skipped: the basket took all eleven, the
  // bottle poured once, and each scrubbing tool worked to its last contact.
  EXPECT_EQ(logged[" Basket and GarageTrash Colliding "], Scene3::kTrash);
  EXPECT_EQ(logged[" Garage Liquid Collider and Liquid Spot Colliding "], 1);
  EXPECT_EQ(logged[" Garage Sponge Collider and Bubbles Colliding "], 11);
  EXPECT_EQ(logged[" Garage Shower Collider and Bubbles Colliding "], 12);
  EXPECT_GE(logged[" Garage Towel Collider and Drops Colliding "], 1);
  EXPECT_EQ(logged[" Garage Spray Collider and Car Colliding "], 21);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayGarage, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::autoplay
