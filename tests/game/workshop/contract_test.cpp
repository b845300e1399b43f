// The workshop's contract with its scene, as the linter checks it: each case
// breaks the real scene file in one way that would leave a player stuck, and
// the linter must name the fault.
#include <gtest/gtest.h>

#include "tests/game/support/broken_scene.hpp"

namespace game::testing {
namespace {

using nlohmann::json;

const Breakage kBreakages[] = {
    {"a fifth piece of rubbish",
     [](json& o) {
       json extra = objectNamed(o, "Trash4");
       extra["name"] = "Trash5";
       o.push_back(extra);
     },
     "Scene4 needs 4 objects tagged \"GarageTrash\", found 5"},
    {"rubbish missing from the floor", [](json& o) { objectNamed(o, "Trash3")["name"] = "Junk3"; },
     "Scene4 needs objects \"Trash1\"..\"Trash4\""},
    {"a cobweb without its tag", [](json& o) { objectNamed(o, "Web2")["tag"] = "Untagged"; },
     "Scene4 needs 3 objects tagged \"Web\", found 2"},
    {"a dusty patch that starts clean",
     [](json& o) {
       componentOf(objectNamed(o, "ClothDust2"), "Sprite")["color"] = {1, 1, 1, 0};
     },
     "Scene4 needs objects \"ClothDust1\"..\"ClothDust4\" to start visible"},
    {"a crack left out of the bench", [](json& o) { objectNamed(o, "Fault3")["tag"] = "Untagged"; },
     "Scene4 needs 3 objects tagged \"MiniFault\", found 2"},
    {"a spot arrow missing", [](json& o) { objectNamed(o, "Arrow5")["name"] = "Arrow05"; },
     "s4_Drag1 needs objects \"Arrow1\"..\"Arrow13\""},
    {"a welder without its tip", [](json& o) { objectNamed(o, "WelderCollider")["name"] = "WelderTip"; },
     "Scene4 needs an object named \"WelderCollider\""},
};

class WorkshopContract : public LevelContract {
 protected:
  WorkshopContract() : LevelContract("scene4") {}
};

TEST_F(WorkshopContract, TheSceneAsShippedKeepsIt) { expectClean(); }

TEST_P(WorkshopContract, ABrokenSceneFailsTheLintNamingTheFault) { expectNamed(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Workshop, WorkshopContract, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace game::testing
