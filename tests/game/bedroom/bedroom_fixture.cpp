/*
 * Puts the real bedroom scene into the headless world and moves a test through it by finger and by
 * clock. Carrying is a full press, drag and release, and playing the baskets chains such drags
 * with the waits the level needs between them, while fading spots skips the rubbing by writing
 * opacity straight into the sprites.
 */
#include "bedroom_fixture.hpp"

#include "engine/assets/scene_file.hpp"
#include "engine/core/sprite.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/frame/room_steps.hpp"

namespace game::testing {

namespace {

eng::World::SceneSource bedroomOnly() {
  return [](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
    if (name == "scene1")
      return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene1.json", w.log());
    return [](eng::World&) {};
  };
}

}  // namespace

Bedroom::Bedroom() {
  world.scenes().set({"splash", "mainmenu", "loading", "home", "selection", "scene1"});
  world.setSceneSource(bedroomOnly());
  EXPECT_TRUE(world.loadSceneNow("scene1"));
}

void Bedroom::carry(std::string_view item, std::string_view target) {
  press(object(item).position());
  dragTo(object(target).position(), 4);
  // Held over the target for two frames, so the contact can register before the release.
  frames(2);
  release();
}

// Looked up afresh on each call, so it stays right after a test reloads the scene.
scene1& Bedroom::level() { return *object("scene1").get<scene1>(); }

void Bedroom::playBaskets() {
  seconds(2.1);
  for (int n = 1; n <= scene1::kItemsPerBasket; ++n) carry(numbered("CarpetItem", n), "ToysBasketCollider");
  seconds(5.1);  // out after 1 s, leaves after 1 more, the bin 1 s later, over 1 s
  for (int n = 1; n <= scene1::kItemsPerBasket; ++n) carry(numbered("Trash", n), "TrashBasketCollider");
  seconds(5.1);  // out after 1 s, leaves after 1 more, panel in 1 s later, over 1 s
}

void Bedroom::fadeSpots(size_t step, float opacity) {
  // Not range-checked: step must index kRoomSteps.
  const RoomStep& s = kRoomSteps[step];
  for (int n = s.firstSpot; n <= s.lastSpot; ++n)
    object(numbered(s.spotPrefix, n)).get<eng::Sprite>()->color.a = opacity;
}

}  // namespace game::testing
