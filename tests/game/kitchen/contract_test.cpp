// The kitchen's contract with its scene, as the linter checks it: each case
// breaks the real scene file in one way that would leave a player stuck, and
// the linter must name the fault and the object.
#include <gtest/gtest.h>

#include "tests/game/support/broken_scene.hpp"

namespace game::testing {
namespace {

using nlohmann::json;

// Each row pairs an edit to the parsed scene with the exact complaint the linter must then give.
// The edit works in place on the array of objects, and one parameterised test runs every row,
// while a separate test takes the scene unedited. A new row needs only a name, an edit and a
// message.
const Breakage kBreakages[] = {
    {"a stove button bound twice to the brush",
     [](json& o) { componentOf(objectNamed(o, "StoveButton3"), "Button")["arg"] = 2; },
     "scene2 needs buttons bound to \"StoveCleanButton\" passing each of 1..4 once"},
    {"a stove button bound past the four tools",
     [](json& o) { componentOf(objectNamed(o, "StoveButton4"), "Button")["arg"] = 5; },
     "scene2 needs buttons bound to \"StoveCleanButton\" passing each of 1..4 once"},
    {"a plate without its second layer of dirt", [](json& o) { objectNamed(o, "Plate5")["children"].erase(2); },
     "scene2 on \"scene2\" needs its list \"PlateArray\" to hold 7 objects, each with 3 children or more: "
     "\"Plate5\" has 2 children"},
    {"a plate missing from the stack",
     [](json& o) { componentOf(objectNamed(o, "scene2"), "scene2")["PlateArray"].erase(6); },
     "scene2 on \"scene2\" needs its list \"PlateArray\" to hold 7 objects, each with 3 children or more: it holds "
     "6"},
    {"an eighth piece of rubbish",
     [](json& o) {
       // This is a copy, not a reference, because push_back may move the array's elements. It
       // keeps the tag of the original, which makes the count 8.
       json extra = objectNamed(o, "Trash7");
       extra["name"] = "Trash8";
       o.push_back(extra);
     },
     "Scene2Collider needs 7 objects tagged \"BedRoomTrash\", found 8"},
    {"a toy without its tag", [](json& o) { objectNamed(o, "CarpetItem2")["tag"] = "Untagged"; },
     "Scene2Collider needs 8 objects tagged \"BedRoomToys\", found 7"},
    {"a grease spot that starts clean",
     [](json& o) {
       // Only the fourth number, the alpha, makes the spot invisible; the object and its sprite
       // stay in the scene.
       componentOf(objectNamed(o, "BedDust4"), "Sprite")["color"] = {1, 1, 1, 0};
     },
     "scene2 needs objects \"BedDust1\"..\"BedDust6\" to start visible"},
    {"a piece of stove rubbish without its tag", [](json& o) { objectNamed(o, "StoveTrash2")["tag"] = "Untagged"; },
     "scene2 needs 4 objects tagged \"StoveTrash\", found 3"},
};

// Serves both plain and parameterised tests; GetParam() may be called only from the latter.
class KitchenContract : public LevelContract {
 protected:
  KitchenContract() : LevelContract("scene2") {}
};

// The baseline for the rows above: a complaint about the unedited scene would blur what each edit
// causes.
TEST_F(KitchenContract, TheSceneAsShippedKeepsIt) { expectClean(); }

TEST_P(KitchenContract, ABrokenSceneFailsTheLintNamingTheObject) { expectNamed(GetParam()); }

// Test names allow only letters, digits and underscores and must be unique, so the sentences go
// through caseName.
INSTANTIATE_TEST_SUITE_P(Kitchen, KitchenContract, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace game::testing
