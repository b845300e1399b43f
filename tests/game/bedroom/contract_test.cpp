// The bedroom's contract with its scene, as the linter checks it: each case
// breaks the real scene file in one way that would leave a player stuck, and
// the linter must name the fault and the object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/lint.hpp"
#include "game/game_types.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json* find(json& list, const std::string& name) {
  for (json& o : list) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (json* found = find(o["children"], name)) return found;
  }
  return nullptr;
}

// The object named `name` anywhere in a scene file's tree.
json& objectNamed(json& list, const std::string& name) {
  if (json* o = find(list, name)) return *o;
  throw std::runtime_error("no object " + name);
}

json& componentOf(json& object, const std::string& type) {
  for (json& c : object["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type);
}

struct Breakage {
  const char* name;
  std::function<void(json& objects)> apply;
  std::string finding;  // the fault's text after "scene1.json: "
};
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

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

class BedroomContract : public ::testing::TestWithParam<Breakage> {
 protected:
  BedroomContract() {
    eng::registerEngineTypes();
    registerGameTypes();
    folder_ = fs::temp_directory_path() / ("spotless-bedroom-contract-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(fs::path(SPOTLESS_SCENES) / "parts", folder_ / "parts", fs::copy_options::recursive);
  }
  ~BedroomContract() override { fs::remove_all(folder_); }

  std::vector<std::string> lintBroken(const std::function<void(json&)>& apply) {
    json scene = json::parse(std::ifstream(fs::path(SPOTLESS_SCENES) / "scene1.json"));
    if (apply) apply(scene["objects"]);
    fs::path file = folder_ / "scene1.json";
    std::ofstream(file) << scene.dump(1);
    std::vector<std::string> faults;
    for (const auto& f : eng::assets::lintScene(file))
      if (f.severity == eng::assets::LintFinding::Severity::Fault)
        faults.push_back(f.text.substr(file.string().size() + 2));
    return faults;
  }

  fs::path folder_;
};

TEST_F(BedroomContract, TheSceneAsShippedKeepsIt) { EXPECT_EQ(lintBroken(nullptr), std::vector<std::string>{}); }

TEST_P(BedroomContract, ABrokenSceneFailsTheLintNamingTheObject) {
  const Breakage& b = GetParam();
  std::vector<std::string> faults = lintBroken(b.apply);
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_TRUE(faults[0].starts_with(b.finding)) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(Bedroom, BedroomContract, ::testing::ValuesIn(kBreakages), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace game::testing
