// The sixth level's contract with its scene, as the linter checks it: the
// side buttons and the drops are indexed by number, the towel works on a
// tag and every tool needs its rules object.
#include <gtest/gtest.h>

#include "tests/game/support/broken_scene.hpp"

namespace game::testing {
namespace {

using nlohmann::json;

const Breakage kBreakages[] = {
    {"a side button missing from the list",
     [](json& o) { componentOf(objectNamed(o, "scene6"), "Scene6")["SideButtonArray"].erase(4); },
     "Scene6 on \"scene6\" needs its list \"SideButtonArray\" to hold 5 objects"},
    {"only seventeen drops listed",
     [](json& o) { componentOf(objectNamed(o, "scene6"), "Scene6")["DropsArray"].erase(17); },
     "Scene6 on \"scene6\" needs its list \"DropsArray\" to hold 18 objects"},
    {"two side buttons for the shower",
     [](json& o) { componentOf(objectNamed(o, "SideButton4"), "Button")["arg"] = 3; },
     "Scene6 needs buttons bound to \"SideButtons\" passing each of 1..5 once"},
    {"a shiner without its rules object", [](json& o) { objectNamed(o, "ShinerCollider")["name"] = "ShinerPad"; },
     "Scene6 needs an object named \"ShinerCollider\""},
    {"no shine layer", [](json& o) { objectNamed(o, "ShinerLayer")["name"] = "Haze"; },
     "Scene6Collider needs an object named \"ShinerLayer\""},
};

class Scene6Contract : public LevelContract {
 protected:
  Scene6Contract() : LevelContract("scene6") {}
};

TEST_F(Scene6Contract, TheSceneAsShippedKeepsIt) { expectClean(); }

TEST_P(Scene6Contract, ABrokenSceneFailsTheLintNamingTheFault) { expectNamed(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Scene6, Scene6Contract, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace game::testing
