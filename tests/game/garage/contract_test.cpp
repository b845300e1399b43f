// The garage's contract with its scene, as the linter checks it: each case
// breaks the real scene file in one way that would leave a player stuck, and
// the linter must name the fault and the object.
#include <gtest/gtest.h>

#include "tests/game/support/broken_scene.hpp"

namespace game::testing {
namespace {

using nlohmann::json;

// Returned by reference, so an edit made through it changes the parsed scene itself and not a
// copy.
json& controller(json& o) { return componentOf(objectNamed(o, "scene3"), "Scene3"); }

// Each row holds a case name, one edit and the message expected after it. `erase` counts from
// zero, so `erase(17)` takes the last of 18 drops and leaves 17. Giving SideButton3 the argument 2
// makes 2 come twice and 3 not at all.
const Breakage kBreakages[] = {
    {"a twelfth piece of rubbish",
     [](json& o) {
       // A copy by value that keeps its tag, which takes the count from 11 to 12.
       json extra = objectNamed(o, "Trash11");
       extra["name"] = "Trash12";
       objectNamed(o, "GarageCleaningPart")["children"].push_back(extra);
     },
     "GarageBasketCollider needs 11 objects tagged \"GarageTrash\", found 12"},
    {"a piece of rubbish without its tag", [](json& o) { objectNamed(o, "Trash4")["tag"] = "Untagged"; },
     "GarageBasketCollider needs 11 objects tagged \"GarageTrash\", found 10"},
    {"a drop short", [](json& o) { controller(o)["DropsArray"].erase(17); },
     "Scene3 on \"scene3\" needs its list \"DropsArray\" to hold 18 objects: it holds 17"},
    {"a paint layer short", [](json& o) { controller(o)["CarArray"].erase(5); },
     "Scene3 on \"scene3\" needs its list \"CarArray\" to hold 6 objects: it holds 5"},
    {"a spray with five colours", [](json& o) { objectNamed(o, "Spray")["children"].erase(5); },
     "Scene3 on \"scene3\" needs its field \"Spray\" to hold an object with 7 children or more"},
    {"two side buttons calling the sponge",
     [](json& o) { componentOf(objectNamed(o, "SideButton3"), "Button")["arg"] = 2; },
     "Scene3 needs buttons bound to \"SideButtons\" passing each of 1..5 once"},
    {"a colour button past the six", [](json& o) { componentOf(objectNamed(o, "Color6"), "Button")["arg"] = 7; },
     "Scene3 needs buttons bound to \"ColorSelection\" passing each of 1..6 once"},
    {"the shower's sound inside the garage half",
     [](json& o) {
       // Copied before the original is renamed, so the copy keeps the name the linter asks for.
       // That name then lies only under the half that is switched off when the car wash begins.
       json sound = objectNamed(o, "showersound");
       objectNamed(o, "showersound")["name"] = "oldsound";
       objectNamed(o, "GarageCleaningPart")["children"].push_back(sound);
     },
     "Scene3 needs \"showersound\" throughout the scene, and it lies under \"GarageCleaningPart\""},
    {"a dust heap that starts clean",
     [](json& o) {
       // The fourth number is the alpha, so this heap starts unseen.
       componentOf(objectNamed(o, "Dust2"), "Sprite")["color"] = {1, 1, 1, 0};
     },
     "Scene3 needs objects \"Dust1\"..\"Dust2\" to start visible"},
};

class GarageContract : public LevelContract {
 protected:
  GarageContract() : LevelContract("scene3") {}
};

// The broken cases prove something only while the unbroken scene lints clean.
TEST_F(GarageContract, TheSceneAsShippedKeepsIt) { expectClean(); }

TEST_P(GarageContract, ABrokenSceneFailsTheLintNamingTheObject) { expectNamed(GetParam()); }

// gtest takes only letters, digits and underscores in these names, so the spaced row names go
// through `caseName` and must stay distinct.
INSTANTIATE_TEST_SUITE_P(Garage, GarageContract, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace game::testing
