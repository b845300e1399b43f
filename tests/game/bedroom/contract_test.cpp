// The bedroom's contract with its scene, as the linter checks it: each case
// breaks the real scene file in one way that would leave a player stuck, and
// the linter must name the fault and the object.
#include <gtest/gtest.h>

#include "tests/game/support/broken_scene.hpp"

namespace game::testing {
namespace {

using nlohmann::json;

const Breakage kBreakages[] = {
    {"a toy without its tag", [](json& o) { objectNamed(o, "CarpetItem3")["tag"] = "Untagged"; },
     "Scene1Collider needs 8 objects tagged \"BedRoomToys\", found 7: \"CarpetItem1\", \"CarpetItem2\", "
     "\"CarpetItem4\""},
    {"a ninth piece of rubbish",
     [](json& o) {
       json extra = objectNamed(o, "Trash8");
       extra["name"] = "Trash9";
       o.push_back(extra);
     },
     "Scene1Collider needs 8 objects tagged \"BedRoomTrash\", found 9"},
    {"two tool buttons that call the same tool",
     [](json& o) { componentOf(objectNamed(o, "ToolButton3"), "Button")["arg"] = 2; },
     "scene1 needs buttons bound to \"CleanButton\" passing each of 1..4 once: 2 by \"ToolButton2\", \"ToolButton3\"; "
     "3 by "
     "none"},
    {"a bed dust spot that starts clean",
     [](json& o) {
       componentOf(objectNamed(o, "BedDust3"), "Sprite")["color"] = {1, 1, 1, 0};
     },
     "scene1 needs objects \"BedDust1\"..\"BedDust6\" to start visible (sprite opacity above 0): \"BedDust3\" starts "
     "at 0"},
    {"a tool missing from the offered buttons",
     [](json& o) { componentOf(objectNamed(o, "scene1"), "scene1")["Buttons"].erase(3); },
     "scene1 on \"scene1\" needs its list \"Buttons\" to hold 4 objects: it holds 3"},
};

class BedroomContract : public LevelContract {
 protected:
  BedroomContract() : LevelContract("scene1") {}
};

TEST_F(BedroomContract, TheSceneAsShippedKeepsIt) { expectClean(); }

TEST_P(BedroomContract, ABrokenSceneFailsTheLintNamingTheObject) { expectNamed(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(Bedroom, BedroomContract, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace game::testing
