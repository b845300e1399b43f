// The level frame's corner buttons (Back, Home, the sound toggle) as every
// level places them: whole inside the camera's view, which the window fits
// whole on any screen shape (bars at the sides of a 19.5:9 phone, above and
// below on a 4:3 tablet), as big as a finger needs, and clear of each other,
// so a finger on one never lands on its neighbour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/scene_file.hpp"
#include "engine/assets/touch_target.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/physics/box.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class HudLayout : public PlayedWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  HudLayout() {
    std::string scene = GetParam();
    world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", scene});
    world.setSceneSource([scene](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == scene)
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / (scene + ".json"), w.log());
      return [](eng::World&) {};
    });
    EXPECT_TRUE(world.loadSceneNow(scene));
    frames(1);
  }
};

TEST_P(HudLayout, TheCornerButtonsLieWholeOnScreenBigEnoughAndApart) {
  std::vector<std::pair<std::string, eng::physics::Box>> buttons;
  for (const char* name : {"BackButton", "HomeButton", "SoundBtn"})
    buttons.emplace_back(name, object(name).get<eng::BoxCollider>()->worldBox());
  const eng::Camera& camera = world.camera();
  float halfWidth = camera.viewWidth() / 2, halfHeight = camera.viewHeight() / 2;
  float least = eng::assets::minTouchSize(camera);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, box] = buttons[i];
    EXPECT_LE(std::abs(box.center.x - camera.position.x) + box.halfSize.x, halfWidth) << name;
    EXPECT_LE(std::abs(box.center.y - camera.position.y) + box.halfSize.y, halfHeight) << name;
    EXPECT_GE(2 * std::min(box.halfSize.x, box.halfSize.y), least) << name;
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(eng::physics::overlaps(box, buttons[j].second)) << name << " and " << buttons[j].first;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HudLayout,
                         ::testing::Values("scene1", "scene2", "scene3", "scene4", "scene5", "scene6"));

}  // namespace
}  // namespace game::testing
