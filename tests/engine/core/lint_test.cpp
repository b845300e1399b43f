// The scene linter against small scenes of a component type that needs an
// object, a numbered family, maybe an optional family, and a tag.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/lint.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

namespace fs = std::filesystem;
using eng::assets::LintFinding;

class SpotCounter : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<SpotCounter>& t) {
    t.needs({"Basket"}).needsFamily("Spot", 1, 3).mayUseFamily("Extra", 1, 2).needsTag("Player");
  }
};

// Looks up a lamp as soon as it wakes, as many game components do.
class LampSwitch : public eng::Component {
 protected:
  void awake() override { need("Lamp", "awake"); }
};

// The objects of a scene in which every need of SpotCounter is met; a case
// takes some away or adds some.
const char* kComplete = R"(
  {"name": "Counter", "components": [{"type": "SpotCounter"}]},
  {"name": "Basket"},
  {"name": "Spot1"}, {"name": "Spot2"}, {"name": "Spot3"},
  {"name": "Extra2"},
  {"name": "Hero", "tag": "Player"})";

struct LintCase {
  const char* name;
  std::string objects;                // the "objects" array's contents
  std::vector<std::string> faults;    // a word each fault must contain, in order
  std::vector<std::string> warnings;  // likewise
};
void PrintTo(const LintCase& c, std::ostream* os) { *os << c.name; }

std::string without(std::string text, const std::string& part) {
  auto at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
  return text;
}

const LintCase kLintCases[] = {
    {"every need met", kComplete, {}, {}},
    {"the object is missing", without(kComplete, R"({"name": "Basket"},)"), {"\"Basket\""}, {}},
    {"a family member is missing", without(kComplete, R"({"name": "Spot2"}, )"), {"\"Spot2\""}, {}},
    {"no optional family member", without(kComplete, R"({"name": "Extra2"},)"), {}, {"Extra"}},
    {"nothing carries the tag", without(kComplete, R"(, "tag": "Player")"), {"\"Player\""}, {}},
    {"inactive objects count", std::string(kComplete) + R"(, {"name": "Off", "active": false})", {}, {}},
    {"a need of a type is checked once, however many carry it",
     without(kComplete, R"({"name": "Basket"},)") + R"(, {"name": "Counter2", "components": [{"type": "SpotCounter"}]})",
     {"\"Basket\""},
     {}},
    {"a lookup at start-up that fails", std::string(kComplete) + R"(, {"name": "Switch", "components": [{"type": "LampSwitch"}]})",
     {"Lamp"},
     {}},
    {"a file that does not check", std::string(kComplete) + R"(, {"name": "Bad", "components": [{"type": "Nope"}]})",
     {"Nope"},
     {}},
};

class LintTest : public CoreTest {
 protected:
  LintTest() {
    eng::Registry::global().add<SpotCounter>("SpotCounter");
    eng::Registry::global().add<LampSwitch>("LampSwitch");
    file_ = fs::temp_directory_path() / ("spotless-lint-" + std::to_string(getpid()) + "-lamp.json");
  }
  ~LintTest() override { fs::remove(file_); }
  fs::path file_;
};

class Lint : public LintTest, public ::testing::WithParamInterface<LintCase> {};

TEST_P(Lint, FindsWhatIsMissing) {
  const LintCase& c = GetParam();
  std::ofstream(file_) << R"({"objects": [)" << c.objects << "]}";
  std::vector<std::string> faults, warnings;
  for (const LintFinding& f : eng::assets::lintScene(file_)) {
    EXPECT_TRUE(f.text.starts_with(file_.string())) << "a finding must name its file: " << f.text;
    (f.severity == LintFinding::Severity::Fault ? faults : warnings).push_back(f.text);
  }
  ASSERT_EQ(faults.size(), c.faults.size()) << ::testing::PrintToString(faults);
  for (size_t i = 0; i < faults.size(); ++i) EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
  ASSERT_EQ(warnings.size(), c.warnings.size()) << ::testing::PrintToString(warnings);
  for (size_t i = 0; i < warnings.size(); ++i)
    EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
}

INSTANTIATE_TEST_SUITE_P(Core, Lint, ::testing::ValuesIn(kLintCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(LintTest, AFamilyFaultNamesOnlyTheMissingMembers) {
  std::ofstream(file_) << R"({"objects": [)" << without(without(kComplete, R"({"name": "Spot1"}, )"), R"({"name": "Spot3"},)")
                       << "]}";
  auto findings = eng::assets::lintScene(file_);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(findings[0].text.find("\"Spot1\", \"Spot3\""), std::string::npos) << findings[0].text;
  EXPECT_EQ(findings[0].text.find("\"Spot2\","), std::string::npos) << findings[0].text;
}

}  // namespace
}  // namespace core_test
