// The scene linter against small scenes: of a component type that needs an
// object, a numbered family, maybe an optional family, and a tag; and of a
// level-like type that declares the contract its code relies on.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/lint.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/assets/touch_target.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

namespace fs = std::filesystem;
using eng::assets::LintFinding;

// It has no behaviour, since the linter reads only what `describe` declares.
class SpotCounter : public eng::Component {
 public:
  // The numbers are inclusive ends: "Spot", 1, 3 asks for Spot1, Spot2 and Spot3, and a gap is a
  // fault. For the optional family one member is enough, so Extra2 alone passes, and having none
  // brings a warning.
  static void describe(eng::TypeBuilder<SpotCounter>& t) {
    t.needs({"Basket"}).needsFamily("Spot", 1, 3).mayUseFamily("Extra", 1, 2).needsTag("Player");
  }
};

// Looks up a lamp as soon as it wakes, as many game components do.
class LampSwitch : public eng::Component {
 protected:
  // Nothing is declared for this lookup, so a finding about "Lamp" can come only from the lookup
  // itself when the component wakes.
  void awake() override { need("Lamp", "awake"); }
};

// A level-like controller: two toys to collect, two spots it polls, plates
// whose first child it indexes, three numbered pick buttons, a first half it
// switches off, and what it needs all along: a chime, sparks, the Next button.
class Keeper : public eng::Component {
 public:
  // Public, so that `describe` can bind them by member pointer; the scene text sets them by the
  // names given there.
  eng::Ref<eng::Object> Next, FirstHalf;
  std::vector<eng::Ref<eng::Object>> Plates;
  // Empty on purpose: the linter looks at which buttons name the operation and what number they
  // pass, not at what it does.
  void Pick(int) {}

  // The later calls refer to fields and operations by the strings registered first.
  // `needsList("Plates", 2, 1)` wants two entries with at least one child each, and
  // `needsButtonNumbers("Pick", 1, 3)` wants each of 1, 2 and 3 passed by one button.
  // `switchesOff` works together with the shared needs: what is needed throughout must not lie
  // under the object in "FirstHalf".
  static void describe(eng::TypeBuilder<Keeper>& t) {
    t.field("Next", &Keeper::Next)
        .field("FirstHalf", &Keeper::FirstHalf)
        .field("Plates", &Keeper::Plates)
        .op("Pick", &Keeper::Pick)
        .needsExactly(2, "Toy")
        .needsVisibleFamily("Dust", 1, 2)
        .needsList("Plates", 2, 1)
        .needsButtonNumbers("Pick", 1, 3)
        .switchesOff("FirstHalf")
        .needsShared({"Chime"})
        .needsSharedFamily("Spark", 1, 2)
        .needsSharedField("Next");
  }
};

// A type whose declarations name a field it does not have.
class Misdeclared : public eng::Component {
 public:
  // Neither name is registered as a field. Each gives a fault of its own, the list's first, which
  // is the order the table expects.
  static void describe(eng::TypeBuilder<Misdeclared>& t) { t.needsList("Plats", 2).switchesOff("Half"); }
};

// The objects of a scene in which every need of SpotCounter is met; a case
// takes some away or adds some.
const char* kComplete = R"(
  {"name": "Counter", "components": [{"type": "SpotCounter"}]},
  {"name": "Basket"},
  {"name": "Spot1"}, {"name": "Spot2"}, {"name": "Spot3"},
  {"name": "Extra2"},
  {"name": "Hero", "tag": "Player"})";

// Likewise for Keeper's contract.
const char* kKept = R"(
  {"name": "Keeper", "components": [{"type": "Keeper", "Next": "Next", "FirstHalf": "Half", "Plates": ["Plate1", "Plate2"]}]},
  {"name": "Half", "children": [
    {"name": "Toy1", "tag": "Toy"}, {"name": "Toy2", "tag": "Toy"},
    {"name": "Pick1", "components": [{"type": "Button", "target": "Keeper", "component": "Keeper", "operation": "Pick", "arg": 1}]} ]},
  {"name": "Pick2", "components": [{"type": "Button", "target": "Keeper", "component": "Keeper", "operation": "Pick", "arg": 2}]},
  {"name": "Pick3", "components": [{"type": "Button", "target": "Keeper", "component": "Keeper", "operation": "Pick", "arg": 3}]},
  {"name": "Dust1", "components": [{"type": "Sprite", "color": [1, 1, 1, 0.5]}]},
  {"name": "Dust2", "components": [{"type": "Sprite"}]},
  {"name": "Plate1", "children": [{"name": "Soap1"}]},
  {"name": "Plate2", "children": [{"name": "Soap2"}]},
  {"name": "Chime"}, {"name": "Spark1"}, {"name": "Spark2"}, {"name": "Next"})";

// A button with a collider of w x h under a parent scaled by `parentScale`,
// itself at `scale`.
std::string tapButton(const char* size, const char* scale = "[1, 1, 1]", const char* parentScale = "[1, 1, 1]") {
  // The arguments are pasted in as JSON text, so they must be written as arrays. The parent's
  // scale multiplies the collider: 1.25 x 1.25 under [0.5, 2, 1] measures 0.625 x 2.5, and the
  // shorter side, 0.625 x 39 = 24 points, decides.
  return std::string(R"({"name": "Bar", "scale": )") + parentScale + R"(, "children": [{"name": "Tap", "scale": )" +
         scale + R"(, "components": [{"type": "BoxCollider", "size": )" + size +
         R"(}, {"type": "Button", "target": "Bar", "component": "Transform", "operation": "none"}]}]})";
}

// A button with a collider of 1.2 x 1.2 and a sprite at `order`, as an entry
// of an "objects" or "children" array.
std::string pressable(const char* name, const char* at, const char* order, const char* scale = "[1, 1, 1]") {
  // A side of 1.25 is just over the 48 / 39 = 1.23 units a finger needs, so the size check stays
  // quiet and a case sees the overlap check alone. The button's target is "Under", so a scene
  // built from these must contain an object of that name.
  return std::string(R"({"name": ")") + name + R"(", "position": )" + at + R"(, "scale": )" + scale +
         R"(, "components": [{"type": "Sprite", "order": )" + order +
         R"(}, {"type": "BoxCollider", "size": [1.25, 1.25]}, )"
         R"({"type": "Button", "target": "Under", "component": "Transform", "operation": "none"}]})";
}
// Two buttons in one bar: "Under", and "Over" at `second`, growing in from nothing.
std::string twoButtons(const char* second, const char* secondOrder = "1") {
  // The common parent is what makes the two comparable. Half a collider is 0.625 wide: at [0.3,
  // 0.2] one lies over the other's middle, while at [1.0, 0] the edges overlap by 0.25 and both
  // middles stay free. With order -1 "Over" is drawn below, and the roles in the finding swap.
  return std::string(R"({"name": "Bar", "children": [)") + pressable("Under", "[0, 0, 0]", "0") + ", " +
         pressable("Over", second, secondOrder, "[0, 0, 0]") + "]}";
}

// The two lists are matched by position and by number, so a finding a row does not mention fails
// it.
struct LintCase {
  const char* name;
  std::string objects;                // the "objects" array's contents
  std::vector<std::string> faults;    // a word each fault must contain, in order
  std::vector<std::string> warnings;  // likewise
};
void PrintTo(const LintCase& c, std::ostream* os) { *os << c.name; }

// `count` objects "Filler0" ... with nothing on them.
std::string plainObjects(int count) {
  std::string text;
  // The comma goes before each entry but the first, so the result can follow a separator the
  // caller writes; a count of 0 gives empty text.
  for (int i = 0; i < count; ++i)
    text += std::string(i ? ", " : "") + R"({"name": "Filler)" + std::to_string(i) + R"("})";
  return text;
}

// Takes out the first occurrence only: removing the "Toy" tag from `kKept` strips Toy1 and leaves
// Toy2 as the one found. The part must match the scene text character for character, spaces and
// commas included; if it is not found, the text comes back unchanged and the case tests the
// complete scene.
std::string without(std::string text, const std::string& part) {
  auto at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
  return text;
}

// Works on the first occurrence as well, and also leaves the text as it was when the part is
// absent, so a change to the layout of `kKept` has to be carried into the rows that quote it.
std::string replaced(std::string text, const std::string& part, const std::string& by) {
  auto at = text.find(part);
  if (at != std::string::npos) text.replace(at, part.size(), by);
  return text;
}

// Moves the object `entry` (as written in kKept) under "Half".
std::string underHalf(const std::string& entry) {
  // The entry goes in front of Toy1 among the children of "Half", bringing its own comma, so both
  // toys stay and the toy count adds no fault of its own.
  return replaced(without(kKept, ", " + entry), R"({"name": "Toy1")", entry + R"(, {"name": "Toy1")");
}

// A row starts from a scene that passes and breaks one thing, so its findings can be put down to
// that edit. Changing Pick3's number from 3 to 2, for one, gives a single fault with two halves: 2
// is passed twice and 3 by none. Sizes are turned into points at 39 to the unit: 1.2 x 39 = 46.8,
// reported as 47. The minimum of 1.2308 is printed as 1.24, rounded up so that a collider of the
// printed size passes.
const LintCase kLintCases[] = {
    {"every need met", kComplete, {}, {}},
    {"the object is missing", without(kComplete, R"({"name": "Basket"},)"), {"\"Basket\""}, {}},
    {"a family member is missing", without(kComplete, R"({"name": "Spot2"}, )"), {"\"Spot2\""}, {}},
    {"no optional family member", without(kComplete, R"({"name": "Extra2"},)"), {}, {"Extra"}},
    {"nothing carries the tag", without(kComplete, R"(, "tag": "Player")"), {"\"Player\""}, {}},
    {"inactive objects count", std::string(kComplete) + R"(, {"name": "Off", "active": false})", {}, {}},
    {"a need of a type is checked once, however many carry it",
     without(kComplete, R"({"name": "Basket"},)") +
         R"(, {"name": "Counter2", "components": [{"type": "SpotCounter"}]})",
     {"\"Basket\""},
     {}},
    {"a lookup at start-up that fails",
     std::string(kComplete) + R"(, {"name": "Switch", "components": [{"type": "LampSwitch"}]})",
     {"Lamp"},
     {}},
    {"a file that does not check",
     std::string(kComplete) + R"(, {"name": "Bad", "components": [{"type": "Nope"}]})",
     {"Nope"},
     {}},

    {"every contract kept", kKept, {}, {}},
    {"one toy too few",
     without(kKept, R"(, "tag": "Toy")"),
     {"Keeper needs 2 objects tagged \"Toy\", found 1: \"Toy2\""},
     {}},
    {"one toy too many",
     std::string(kKept) + R"(, {"name": "Toy3", "tag": "Toy"})",
     {"found 3: \"Toy1\", \"Toy2\", \"Toy3\""},
     {}},
    {"a polled spot that starts clean",
     replaced(kKept, "[1, 1, 1, 0.5]", "[1, 1, 1, 0]"),
     {"\"Dust1\"..\"Dust2\" to start visible (sprite opacity above 0): \"Dust1\" starts at 0"},
     {}},
    {"a polled spot without a sprite",
     replaced(kKept, R"({"name": "Dust2", "components": [{"type": "Sprite"}]})", R"({"name": "Dust2"})"),
     {"\"Dust2\" has no sprite"},
     {}},
    {"a polled spot that is missing",
     without(kKept, R"({"name": "Dust2", "components": [{"type": "Sprite"}]},)"),
     {"missing \"Dust2\""},
     {}},
    {"a list one entry short",
     replaced(kKept, R"(["Plate1", "Plate2"])", R"(["Plate1"])"),
     {"Keeper on \"Keeper\" needs its list \"Plates\" to hold 2 objects, each with 1 children or more: it holds 1"},
     {}},
    {"a list entry that is not set",
     replaced(kKept, R"(["Plate1", "Plate2"])", R"(["Plate1", null])"),
     {"entry 1 is not set"},
     {}},
    {"a list entry with too few children",
     replaced(kKept, R"("children": [{"name": "Soap2"}])", R"("children": [])"),
     {"\"Plate2\" has 0 children"},
     {}},
    {"two buttons pass one number",
     replaced(kKept, R"("Pick", "arg": 3)", R"("Pick", "arg": 2)"),
     {"buttons bound to \"Pick\" passing each of 1..3 once: 2 by \"Pick2\", \"Pick3\"; 3 by none"},
     {}},
    {"a button number out of range",
     replaced(kKept, R"("Pick", "arg": 3)", R"("Pick", "arg": 4)"),
     {"\"Pick3\" passes 4; 3 by none"},
     {}},
    {"a button that passes no number",
     replaced(kKept, R"("Pick", "arg": 3)", R"("Pick")"),
     {"\"Pick3\" passes no number; 3 by none"},
     {}},
    {"a button bound to another operation does not count",
     replaced(kKept, R"("Pick", "arg": 3)", R"("Drop", "arg": 3)"),
     {"3 by none"},
     {}},
    {"a shared object under a switched-off root",
     underHalf(R"({"name": "Chime"})"),
     {"Keeper needs \"Chime\" throughout the scene, and it lies under \"Half\", which Keeper on \"Keeper\" switches "
      "off"},
     {}},
    {"a shared family member under a switched-off root",
     underHalf(R"({"name": "Spark2"})"),
     {"\"Spark2\" throughout"},
     {}},
    {"the shared field's object under a switched-off root",
     underHalf(R"({"name": "Next"})"),
     {"Keeper on \"Keeper\" needs \"Next\" throughout"},
     {}},
    {"the shared field not set",
     replaced(kKept, R"("Next": "Next")", R"("Next": null)"),
     {"Keeper on \"Keeper\" needs its field \"Next\" set"},
     {}},
    {"nothing is switched off when the root field is not set",
     replaced(underHalf(R"({"name": "Chime"})"), R"("FirstHalf": "Half")", R"("FirstHalf": null)"),
     {},
     {}},
    {"a button as big as a finger needs", tapButton("[1.25, 1.25]"), {}, {}},
    {"a button too small for a finger",
     tapButton("[1.2, 1.3]"),
     {"Button on \"Tap\" needs a collider of 1.24 x 1.24 or more, to be 48 points under a finger on a phone 390 "
      "points high: it is 1.2 x 1.3 (47 points)"},
     {}},
    {"a parent's scale shrinks a button",
     tapButton("[1.25, 1.25]", "[1, 1, 1]", "[0.5, 2, 1]"),
     {"0.625 x 2.5 (24 points)"},
     {}},
    {"a button that grows in from nothing is measured grown", tapButton("[1.25, 1.25]", "[0, 0, 1]"), {}, {}},
    {"a button that grows in over the middle of another",
     twoButtons("[0.3, 0.2, 0]"),
     {"\"Over\" covers the middle of \"Under\", and both answer a press: a press meant for \"Under\" would reach "
      "\"Over\""},
     {}},
    {"the one drawn under covers nothing",
     twoButtons("[0.3, 0.2, 0]", "-1"),
     {"\"Under\" covers the middle of \"Over\""},
     {}},
    {"two buttons that overlap at their edges only", twoButtons("[1.0, 0, 0]"), {}, {}},
    {"buttons apart in a panel that grows in from nothing",
     std::string(R"({"name": "Pop", "scale": [0, 0, 1], "children": [)") + pressable("Under", "[0, 0, 0]", "0") + ", " +
         pressable("Over", "[0, 1.4, 0]", "1") + "]}",
     {},
     {}},
    {"buttons that do not move together are not compared",
     pressable("Under", "[0, 0, 0]", "0") + ", " + std::string(R"({"name": "Panel", "children": [)") +
         pressable("Over", "[0.3, 0.2, 0]", "1") + "]}",
     {},
     {}},
    {"a declaration of a field the type does not have",
     R"({"name": "Odd", "components": [{"type": "Misdeclared"}]})",
     {"Misdeclared on \"Odd\" needs its list field \"Plats\", and the type has no such field",
      "its object-reference field \"Half\", and the type has no such field"},
     {}},
    {"more objects than a scene may have",
     std::string(kComplete) + ", " + plainObjects(eng::assets::kMaxSceneObjects),
     {"more than 1000 objects"},
     {}},
};

// Kept apart from the parameterized class below so that a plain TEST_F can use the registered
// types and the file too.
class LintTest : public CoreTest {
 protected:
  // The names must equal the "type" strings in the scene texts, and they have to be known before a
  // scene is read. A fixture is built for each test, so the same registrations are repeated within
  // one process.
  LintTest() {
    eng::Registry::global().add<SpotCounter>("SpotCounter");
    eng::Registry::global().add<LampSwitch>("LampSwitch");
    eng::Registry::global().add<Keeper>("Keeper");
    eng::Registry::global().add<Misdeclared>("Misdeclared");
    // The process id keeps test programs running side by side off each other's file. Tests within
    // one process share the path, which works because they run one after another.
    file_ = fs::temp_directory_path() / ("spotless-lint-" + std::to_string(getpid()) + "-lamp.json");
  }
  // `remove` returns false instead of throwing when the file does not exist, so a test that wrote
  // none still ends normally.
  ~LintTest() override { fs::remove(file_); }
  fs::path file_;
};

class Lint : public LintTest, public ::testing::WithParamInterface<LintCase> {};

TEST_P(Lint, FindsWhatIsMissing) {
  const LintCase& c = GetParam();
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // linter opens the file. A named stream would still be open then, perhaps with text in its
  // buffer.
  std::ofstream(file_) << R"({"objects": [)" << c.objects << "]}";
  std::vector<std::string> faults, warnings;
  // Findings are split by severity but keep their order, so a row can list its faults and warnings
  // separately. Whatever is not a fault counts as a warning.
  for (const LintFinding& f : eng::assets::lintScene(file_)) {
    EXPECT_TRUE(f.text.starts_with(file_.string())) << "a finding must name its file: " << f.text;
    (f.severity == LintFinding::Severity::Fault ? faults : warnings).push_back(f.text);
  }
  // This has to stop the test, as the loop below indexes the expected list by the faults found.
  // The message prints the findings in full, which shows at once what was reported too much or too
  // little.
  ASSERT_EQ(faults.size(), c.faults.size()) << ::testing::PrintToString(faults);
  // A row gives only a piece of the text, so wording around it may change without touching the
  // table.
  for (size_t i = 0; i < faults.size(); ++i) EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
  ASSERT_EQ(warnings.size(), c.warnings.size()) << ::testing::PrintToString(warnings);
  for (size_t i = 0; i < warnings.size(); ++i)
    EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
}

INSTANTIATE_TEST_SUITE_P(Core, Lint, ::testing::ValuesIn(kLintCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(LintTest, AFamilyFaultNamesOnlyTheMissingMembers) {
  // The scene keeps Spot2 alone of the three. The `{"objects": [` wrapper is added here because
  // `kComplete` holds just the entries.
  std::ofstream(file_) << R"({"objects": [)"
                       << without(without(kComplete, R"({"name": "Spot1"}, )"), R"({"name": "Spot3"},)") << "]}";
  auto findings = eng::assets::lintScene(file_);
  // Two missing members of one family make one finding, not two; checking the count first also
  // guards the index below.
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(findings[0].text.find("\"Spot1\", \"Spot3\""), std::string::npos) << findings[0].text;
  // The comma matters: in a list of all three, "Spot2" would stand in the middle and be followed
  // by one.
  EXPECT_EQ(findings[0].text.find("\"Spot2\","), std::string::npos) << findings[0].text;
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

// An 844 x 390 phone held landscape: the game's view, 10 units high and
// 3:2, fills its height with backdrops at the sides, so a unit is 39 points
// and a 48-point target is 1.23 units. A view wider than the phone is fitted
// to its width instead, and everything shrinks with it.
TEST(TouchTarget, FiguresOnTheSmallestPhone) {
  // Left at its defaults: 390 points over 10 units give the 39 expected first. The camera is
  // changed step by step afterwards, so each check builds on the settings before it.
  eng::Camera camera;
  EXPECT_NEAR(eng::assets::pointsOnScreen(1, camera), 39, 1e-4);
  EXPECT_NEAR(eng::assets::minTouchSize(camera), 48.0 / 39, 1e-4);
  // The phone is 844 / 390 = 2.16 times as wide as high, so a view of 3 is bound by its width: 30
  // units across 844 points is 28.1 points to the unit.
  camera.aspect = 3;
  EXPECT_NEAR(eng::assets::pointsOnScreen(1, camera), 39 * (844.0 / 390) / 3, 1e-3);
  // This doubles the view's height, and with the aspect still 3 its width too, to 60 units. A unit
  // is then 14.07 points and the minimum grows to 48 / 14.07 = 3.41 units.
  camera.orthoSize = 10;
  EXPECT_NEAR(eng::assets::minTouchSize(camera), 48.0 / 39 * 2 * 3 / (844.0 / 390), 1e-3);
}

}  // namespace
}  // namespace core_test
