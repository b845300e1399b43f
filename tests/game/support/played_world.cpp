/*
 * Runs the game's world frame by frame and plays it through pointer input. The constructor
 * connects the settings store and the error sink before a scene loads; press, dragTo and release
 * then run frames themselves, so a test can check the effect on return. Lookups by name go through
 * object(), which throws when nothing matches.
 */
#include "tests/game/support/played_world.hpp"

#include <unistd.h>

#include <stdexcept>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"

namespace game::testing {

namespace {
// Needs a running test: current_test_info() is null outside one.
std::filesystem::path freshSettingsFile() {
  auto file = std::filesystem::temp_directory_path() /
              ("spotless-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  std::filesystem::remove(file);
  return file;
}
}  // namespace

// Members are built in declared order: the path, the store on it, then the world, which is
// destroyed first, while the store it points to still exists.
PlayedWorld::PlayedWorld() : settingsFile_(freshSettingsFile()), store_(settingsFile_) {
  eng::registerEngineTypes();
  registerGameTypes();
  GameManager::resetForNewRun();
  world.setPrefs(&store_);
  world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
}

PlayedWorld::~PlayedWorld() { std::filesystem::remove(settingsFile_); }

void PlayedWorld::openGameScene(const std::string& scene) {
  world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", scene});
  // The name is captured by value because the world keeps this source after the function has
  // returned.
  world.setSceneSource([scene](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
    if (name == scene)
      return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / (scene + ".json"), w.log());
    return [](eng::World&) {};
  });
  EXPECT_TRUE(world.loadSceneNow(scene)) << scene;
  frames(1);
}

void PlayedWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
}

void PlayedWorld::press(eng::Vec3 at) {
  world.input().press(world.camera().worldToScreen(at));
  frames(1);
}

void PlayedWorld::dragTo(eng::Vec3 at, int steps) {
  eng::Vec3 from = world.camera().screenToWorld(world.input().pointer());
  for (int i = 1; i <= steps; ++i) {
    // From x = 0 to x = 4 in 4 steps the pointer visits 1, 2, 3 and 4; the last k is exactly 1.
    float k = float(i) / float(steps);
    world.input().move(world.camera().worldToScreen(from + (at - from) * k));
    frames(1);
  }
}

void PlayedWorld::release() {
  world.input().release(world.input().pointer());
  frames(1);
}

void PlayedWorld::tap(std::string_view name) {
  // The box's centre, since a collider with an offset may not cover the object's own position.
  eng::Vec2 c = object(name).get<eng::BoxCollider>()->worldBox().center;
  press({c.x, c.y, 0});
  release();
}

eng::Object& PlayedWorld::object(std::string_view name) {
  eng::Object* o = world.findAny(name);
  if (!o) throw std::runtime_error("no object " + std::string(name));
  return *o;
}

float PlayedWorld::alpha(std::string_view name) { return object(name).get<eng::Sprite>()->color.a; }

bool PlayedWorld::colliderOn(std::string_view name) {
  return object(name).get<eng::BoxCollider>()->isActiveAndEnabled();
}

}  // namespace game::testing
