#pragma once
// The real workshop scene in a headless world, with a hand for its tools:
// a touch brings a tool's rules object onto a spot for exactly one physics
// step (one contact that begins, none that lasts) and takes it away again.
#include <filesystem>
#include <string_view>

#include "engine/assets/scene_file.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/levels/workshop/scene4.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {

class WorkshopWorld : public PlayedWorld {
 protected:
  WorkshopWorld() {
    world.scenes().set({"splash", "selection", "loading", "home", "scene4"});
    world.setSceneSource([](eng::World& w, const std::string& name) -> eng::World::SceneBuild {
      if (name == "scene4")
        return eng::assets::readScene(std::filesystem::path(SPOTLESS_SCENES) / "scene4.json", w.log());
      return [](eng::World&) {};
    });
    EXPECT_TRUE(world.loadSceneNow("scene4"));
    frames(1);
  }

  Scene4& level() { return *object("scene4").get<Scene4>(); }
  int counter() { return GameManager::Instance().Counter; }

  // Puts `rules` (a tool's rules object) over `spot`, holds it there for the
  // one physics step that feels the contact (the spot fades, or is done and
  // loses its collider), and takes the tool away before the next step.
  void touch(std::string_view rules, std::string_view spot) {
    eng::Object& s = object(spot);
    float before = alpha(spot);
    place(rules, s.position());
    for (int i = 0; i < 3 && alpha(spot) == before && colliderOn(spot); ++i) frames(1);
    ASSERT_TRUE(alpha(spot) != before || !colliderOn(spot)) << rules << " never touched " << spot;
    putAway(rules);
    frames(2);  // a step apart: the next touch is a new contact
  }
  void place(std::string_view rules, eng::Vec3 at) {
    eng::Object& r = object(rules);
    eng::Object& tool = *r.parent();
    eng::Vec3 offset = r.position() - tool.position();
    tool.setPosition(at - offset);
  }
  void putAway(std::string_view rules) { object(rules).parent()->setPosition(Scene4::kToolGone); }
  eng::Vec3 grip(std::string_view name) {
    eng::Vec2 c = object(name).get<eng::BoxCollider>()->worldBox().center;
    return {c.x, c.y, 0};
  }
};

}  // namespace game::testing
