// The fifth level's contract with its scene, as the linter checks it: the
// side buttons and the drops are indexed by number, so their lists and the
// buttons' numbers are held to the scene.
#include <gtest/gtest.h>

#include "tests/game/support/broken_scene.hpp"

namespace game::testing {
namespace {

using nlohmann::json;

const Breakage kBreakages[] = {
    {"a side button missing from the list",
     [](json& o) { componentOf(objectNamed(o, "scene5"), "Scene5")["Buttons"].erase(4); },
     "Scene5 on \"scene5\" needs its list \"Buttons\" to hold 5 objects"},
    {"only eight drops listed", [](json& o) { componentOf(objectNamed(o, "scene5"), "Scene5")["DropsArray"].erase(8); },
     "Scene5 on \"scene5\" needs its list \"DropsArray\" to hold 9 objects"},
    {"two side buttons for the brush", [](json& o) { componentOf(objectNamed(o, "SideButton4"), "Button")["arg"] = 3; },
     "Scene5 needs buttons bound to \"ButtonsFunction\" passing each of 1..5 once"},
    {"a side button past the five tools",
     [](json& o) { componentOf(objectNamed(o, "SideButton5"), "Button")["arg"] = 6; },
     "Scene5 needs buttons bound to \"ButtonsFunction\" passing each of 1..5 once"},
    {"a brush without its rules object", [](json& o) { objectNamed(o, "BrushCollider")["name"] = "BrushTip"; },
     "Scene5 needs an object named \"BrushCollider\""},
};

class Scene5Contract : public LevelContract {
 protected:
  Scene5Contract() : LevelContract("scene5") {}
};

TEST_F(Scene5Contract, TheSceneAsShippedKeepsIt) { expectClean(); }

TEST_P(Scene5Contract, ABrokenSceneFailsTheLintNamingTheFault) { expectNamed(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Scene5, Scene5Contract, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace game::testing
