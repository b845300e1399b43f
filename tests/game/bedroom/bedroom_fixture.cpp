#include "bedroom_fixture.hpp"

#include <unistd.h>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/sprite.hpp"
#include "game/game_types.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/frame/room_steps.hpp"
#include "game/shell/game_manager.hpp"

namespace game::testing {

namespace {

eng::World::SceneSource bedroomOnly() {
  return [](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
    if (name == "scene1") return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene1.json", w.log());
    return [](eng::World&) {};
  };
}

}  // namespace

Bedroom::Bedroom()
    : settingsFile_(std::filesystem::temp_directory_path() /
                    ("bedroom-test-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")),
      store_((std::filesystem::remove(settingsFile_), settingsFile_)) {
  eng::registerEngineTypes();
  registerGameTypes();
  GameManager::resetForNewRun();
  world.setPrefs(&store_);
  world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene1"});
  world.setSceneSource(bedroomOnly());
  world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
  EXPECT_TRUE(world.loadSceneNow("scene1"));
}

Bedroom::~Bedroom() { std::filesystem::remove(settingsFile_); }

void Bedroom::frames(int n) {
  for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
}

void Bedroom::press(eng::Vec3 at) {
  world.input().press(world.camera().worldToScreen(at));
  frames(1);
}

void Bedroom::dragTo(eng::Vec3 at, int steps) {
  eng::Vec3 from = world.camera().screenToWorld(world.input().pointer());
  for (int i = 1; i <= steps; ++i) {
    float k = float(i) / float(steps);
    world.input().move(world.camera().worldToScreen(from + (at - from) * k));
    frames(1);
  }
}

void Bedroom::release() {
  world.input().release(world.input().pointer());
  frames(1);
}

void Bedroom::tap(std::string_view name) {
  eng::Vec2 c = object(name).get<eng::BoxCollider>()->worldBox().center;
  press({c.x, c.y, 0});
  release();
}

void Bedroom::carry(std::string_view item, std::string_view target) {
  press(object(item).position());
  dragTo(object(target).position(), 4);
  frames(2);
  release();
}

eng::Object& Bedroom::object(std::string_view name) {
  eng::Object* o = world.findAny(name);
  if (!o) throw std::runtime_error("no object " + std::string(name));
  return *o;
}

float Bedroom::alpha(std::string_view name) { return object(name).get<eng::Sprite>()->color.a; }

bool Bedroom::colliderOn(std::string_view name) { return object(name).get<eng::BoxCollider>()->isActiveAndEnabled(); }

scene1& Bedroom::level() { return *object("scene1").get<scene1>(); }

void Bedroom::playBaskets() {
  seconds(2.1);
  for (int n = 1; n <= scene1::kItemsPerBasket; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  seconds(5.1);  // out after 1 s, leaves after 1 more, the bin 1 s later, over 1 s
  for (int n = 1; n <= scene1::kItemsPerBasket; ++n) carry(numbered("Trash", n), "TrashBasketCollider");
  seconds(5.1);  // out after 1 s, leaves after 1 more, panel in 1 s later, over 1 s
}

void Bedroom::fadeSpots(size_t step, float opacity) {
  const RoomStep& s = kRoomSteps[step];
  for (int n = s.firstSpot; n <= s.lastSpot; ++n) object(numbered(s.spotPrefix, n)).get<eng::Sprite>()->color.a = opacity;
}

}  // namespace game::testing
