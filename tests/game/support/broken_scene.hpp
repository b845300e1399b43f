#pragma once
// A level's real scene file, broken on purpose in a scratch folder and
// linted: how the tests prove that the linter holds a level to its contract.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game::testing {

// The object named `name` anywhere in a scene file's tree of objects.
nlohmann::json& objectNamed(nlohmann::json& objects, const std::string& name);
nlohmann::json& componentOf(nlohmann::json& object, const std::string& type);

struct Breakage {
  const char* name;
  std::function<void(nlohmann::json& objects)> apply;
  std::string finding;  // the fault's text after "sceneN.json: "
};
void PrintTo(const Breakage& b, std::ostream* os);
std::string caseName(const char* description);

// The fault a breakage must produce: among the linter's faults, or with
// `only`, as its one fault.
void expectFaultNamed(const std::vector<std::string>& faults, const Breakage& b, bool only = false);

class BrokenScene {
 public:
  explicit BrokenScene(std::string scene);  // "scene1": the shipped scene1.json
  ~BrokenScene();
  // The linter's faults for the scene with `apply` done to its objects.
  std::vector<std::string> lintFaults(const std::function<void(nlohmann::json&)>& apply);

 private:
  std::string scene_;
  std::filesystem::path folder_;
};

// A level's contract test: its scene as shipped lints clean, and each
// breakage fails the lint with a fault that starts with its finding.
class LevelContract : public ::testing::TestWithParam<Breakage> {
 protected:
  explicit LevelContract(std::string scene) : scene_(std::move(scene)) {}
  void expectClean() { EXPECT_EQ(scene_.lintFaults(nullptr), std::vector<std::string>{}); }
  void expectNamed(const Breakage& b, bool only = false) { expectFaultNamed(scene_.lintFaults(b.apply), b, only); }
  BrokenScene scene_;
};

}  // namespace game::testing
