// A level's table of steps is what the linter holds its scene to: a scene
// that lacks an object a step names fails the lint with a fault naming the
// level and the step (every step, when several name it), and a table that
// names an operation its controller does not have fails it too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/lint.hpp"
#include "game/levels/frame/level_controller.hpp"
#include "tests/game/support/broken_scene.hpp"

namespace game::testing {
namespace {

using nlohmann::json;

// One row per test: the scene to break, the object to take away, and the fault the linter must
// then give, with the level's name and each step that needs the object.
struct MissingName {
  const char* scene;
  const char* object;  // renamed away in the scene
  std::string finding;
};
// GoogleTest finds this by argument-dependent lookup and prints it for a failing row, in place of
// the struct's raw bytes.
void PrintTo(const MissingName& m, std::ostream* os) { *os << m.scene << " without " << m.object; }

// The name that opens a finding belongs to the controller or rules type, so it may differ from the
// scene's file name, as in scene4 and Scene4Collider. Several steps needing one object share a
// single finding, as with StoveJhaag, and a numbered family is reported as a range with its
// missing member, as with Fault2.
const MissingName kMissing[] = {
    {"scene1", "Arrow19", "scene1 needs an object named \"Arrow19\" (step ArrangementButtonTrue)"},
    {"scene1", "WebCleanerCollider", "scene1 needs an object named \"WebCleanerCollider\" (step WebBroomIn)"},
    {"scene2", "StoveShower", "scene2 needs an object named \"StoveShower\" (step StoveShowerIn)"},
    {"scene2", "StoveJhaag", "scene2 needs an object named \"StoveJhaag\" (step StoveJhaagIn, step StoveShowerIn)"},
    {"scene2", "Arrow22", "scene2 needs an object named \"Arrow22\" (step SinkWaterButtonTrue, step WaterButton)"},
    {"scene3", "Tyre2a", "Scene3 needs an object named \"Tyre2a\" (step WaterRemoverOut)"},
    {"scene3", "ShowerParticle1", "Scene3 needs an object named \"ShowerParticle1\" (step SideButtons(3))"},
    {"scene3", "Basket", "Scene3 needs an object named \"Basket\" (step Trash, step BasketOut)"},
    {"scene4", "WelderCollider", "Scene4 needs an object named \"WelderCollider\" (step ClothOut)"},
    {"scene4", "Arrow12", "Scene4 needs an object named \"Arrow12\" (step ClothOut)"},
    {"scene4", "Gol2a", "Scene4 needs an object named \"Gol2a\" (step WelderAddDrag)"},
    {"scene4", "Fault2", "Scene4 needs objects \"Fault1\"..\"Fault3\": missing \"Fault2\" (step ClothOut)"},
    {"scene4", "ClothCollider", "Scene4Collider needs an object named \"ClothCollider\" (step ClothIn)"},
    {"scene5", "Arrow15", "Scene5 needs an object named \"Arrow15\" (step ButtonsFunction(1), step SuckerButton)"},
    {"scene5", "BrushCollider", "Scene5Collider needs an object named \"BrushCollider\" (step ButtonsFunction(3))"},
    {"scene5", "ShinerP", "Scene5 needs an object named \"ShinerP\" (step ButtonsFunction(5))"},
    {"scene6", "WaterP", "Scene6 needs an object named \"WaterP\" (step SideButtons(3))"},
    {"scene6", "ShinerCollider", "Scene6Collider needs an object named \"ShinerCollider\" (step SideButtons(5))"},
    {"scene6", "GarageLiquidCollider", "Scene6 needs an object named \"GarageLiquidCollider\" (step SideButtons(1))"},
};

class StepLint : public ::testing::TestWithParam<MissingName> {};

TEST_P(StepLint, ASceneWithoutANameAStepGivesFailsNamingTheLevelAndTheStep) {
  const MissingName& m = GetParam();
  BrokenScene scene(m.scene);
  std::string object = m.object;
  // Renaming leaves the object and its components in the scene, so only lookups by name fail:
  // Arrow19 becomes Arrow19Gone. The lambda captures its own copy of the name.
  Breakage breakage{m.object, [object](json& o) { objectNamed(o, object)["name"] = object + "Gone"; }, m.finding};
  expectFaultNamed(scene.lintFaults(breakage.apply), breakage);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a
// scene and object pair may appear only once in the table.
INSTANTIATE_TEST_SUITE_P(Levels, StepLint, ::testing::ValuesIn(kMissing), [](const auto& info) {
  return std::string(info.param.scene) + "_" + caseName(info.param.object);
});

// A level whose table names an operation it lacks, and an object twice.
class MisnamedSteps : public LevelController {
 public:
  void ToolIn() {}
  static void describe(eng::TypeBuilder<MisnamedSteps>& t);

 protected:
  LevelFrameValues frameValues() const override { return {}; }
  std::span<const LevelStep> steps() const override;
  void onNext() override {}
};

// ToolIn hands on to ToolOot, which describe never registers, while both steps name a Mop that the
// test's scene does not hold. The table has static storage, so the span from steps() stays valid.
constexpr LevelStep kMisnamed[] = {
    {.op = "ToolIn", .comesIn = {named("Mop")}, .then = "ToolOot"},
    {.op = "ToolOut", .uses = {named("Mop")}},
};

std::span<const LevelStep> MisnamedSteps::steps() const { return kMisnamed; }

void MisnamedSteps::describe(eng::TypeBuilder<MisnamedSteps>& t) {
  // Both names lead to the same empty method, because the test needs the operations to exist, not
  // to do anything. ToolOut is therefore known and ToolOot remains the one unknown name.
  t.op("ToolIn", &MisnamedSteps::ToolIn).op("ToolOut", &MisnamedSteps::ToolIn);
  describeSteps(t, kMisnamed);
}

TEST(StepTable, AnOperationTheControllerLacksFailsTheLintAndANameIsToldOnceForEveryStep) {
  eng::Registry::global().add<MisnamedSteps>("MisnamedSteps");
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time from sharing a file.
  fs::path file = fs::temp_directory_path() / ("spotless-misnamed-" + std::to_string(getpid()) + ".json");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the linter opens it. The scene is a single object carrying only the controller.
  std::ofstream(file) << json{{"objects", {{{"name", "level"}, {"components", {{{"type", "MisnamedSteps"}}}}}}}}.dump();
  std::vector<std::string> faults;
  for (const auto& f : eng::assets::lintScene(file))
    if (f.severity == eng::assets::LintFinding::Severity::Fault)
      faults.push_back(f.text.substr(file.string().size() + 2));
  fs::remove(file);

  // Compares whole texts, so 1 means the fault was told exactly once. Had Mop been reported
  // separately for each step, the text naming both steps would count 0.
  auto count = [&faults](const std::string& text) { return std::count(faults.begin(), faults.end(), text); };
  EXPECT_EQ(count("MisnamedSteps needs an operation of its own named \"ToolOot\" (step ToolIn)"), 1)
      << ::testing::PrintToString(faults);
  EXPECT_EQ(count("MisnamedSteps needs an object named \"Mop\" (step ToolIn, step ToolOut)"), 1)
      << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace game::testing
