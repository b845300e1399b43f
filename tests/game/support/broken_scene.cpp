/*
 * Edits a copy of a shipped scene's JSON and collects the lint faults that come of it. The
 * constructor fills a scratch folder with the parts, and lintFaults parses the shipped scene
 * afresh, so one breakage never carries into the next. The lookups return references into the
 * parsed tree, so edits land there.
 */
#include "tests/game/support/broken_scene.hpp"

#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/lint.hpp"
#include "game/game_types.hpp"

namespace game::testing {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Depth first, an object before its children, so the first of two equal names wins. The pointer
// leads into the list itself and may dangle once that array grows.
json* find(json& list, const std::string& name) {
  for (json& o : list) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (json* found = find(o["children"], name)) return found;
  }
  return nullptr;
}
}  // namespace

json& objectNamed(json& objects, const std::string& name) {
  if (json* o = find(objects, name)) return *o;
  throw std::runtime_error("no object " + name);
}

json& componentOf(json& object, const std::string& type) {
  for (json& c : object["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type);
}

void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

// GoogleTest wants letters, digits and underscores here: "a fifth piece" becomes "a_fifth_piece".
std::string caseName(const char* description) {
  std::string name = description;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

void expectFaultNamed(const std::vector<std::string>& faults, const Breakage& b, bool only) {
  if (only) {
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  } else {
    ASSERT_GE(faults.size(), 1u);
  }
  bool named = false;
  for (const std::string& f : faults) named = named || f.starts_with(b.finding);
  EXPECT_TRUE(named) << ::testing::PrintToString(faults);
}

BrokenScene::BrokenScene(std::string scene) : scene_(std::move(scene)) {
  eng::registerEngineTypes();
  registerGameTypes();
  // The process id keeps test programs running side by side out of each other's folders.
  folder_ = fs::temp_directory_path() / ("spotless-contract-" + scene_ + "-" + std::to_string(getpid()));
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  fs::copy(fs::path(SPOTLESS_SCENES) / "parts", folder_ / "parts", fs::copy_options::recursive);
}

BrokenScene::~BrokenScene() { fs::remove_all(folder_); }

std::vector<std::string> BrokenScene::lintFaults(const std::function<void(json&)>& apply) {
  json scene = json::parse(std::ifstream(fs::path(SPOTLESS_SCENES) / (scene_ + ".json")));
  if (apply) apply(scene["objects"]);
  fs::path file = folder_ / (scene_ + ".json");
  // The temporary stream closes with this statement, so the linter reads a complete file.
  std::ofstream(file) << scene.dump(1);
  std::vector<std::string> faults;
  for (const auto& f : eng::assets::lintScene(file))
    if (f.severity == eng::assets::LintFinding::Severity::Fault)
      faults.push_back(f.text.substr(file.string().size() + 2));
  return faults;
}

}  // namespace game::testing
