// Finding objects by exact name: the first active one in scene order; and
// `need`, which says once what was missing and who asked.
#include <functional>

#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

// Each case builds a few objects and says which one find("Target") must
// return, by its tag ("" for none).
struct FindCase {
  const char* name;
  std::function<void(eng::World&)> build;
  const char* expectedTag;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// The tag tells apart objects that share a name, so a case can state which of them must be
// returned.
eng::Object& make(eng::World& w, const char* name, const char* tag, eng::Object* parent = nullptr) {
  eng::Object& o = w.create(name, parent);
  o.setTag(tag);
  return o;
}

const FindCase kFindCases[] = {
    {"the first of two active objects",
     [](eng::World& w) {
       make(w, "Target", "first");
       make(w, "Target", "second");
     },
     "first"},
    {"an inactive object is skipped for a later active one",
     [](eng::World& w) {
       make(w, "Target", "inactive").setActive(false);
       make(w, "Target", "active");
     },
     "active"},
    {"an object under an inactive parent is skipped",
     [](eng::World& w) {
       eng::Object& parent = make(w, "Parent", "");
       make(w, "Target", "hidden", &parent);
       // The child itself is not switched off, only its parent, so the search has to take
       // ancestors into account and not just the object's own state.
       parent.setActive(false);
       make(w, "Target", "shown");
     },
     "shown"},
    {"a destroyed object is skipped at once",
     [](eng::World& w) {
       // No frame runs before the search, so the object is marked but not yet torn down, and the
       // mark alone must hide it.
       make(w, "Target", "destroyed").destroy();
       make(w, "Target", "alive");
     },
     "alive"},
    {"the name must match exactly",
     [](eng::World& w) {
       // Three near misses: another letter case, one character more, and a trailing space. None
       // may match.
       make(w, "target", "lower");
       make(w, "Target1", "longer");
       make(w, "Target ", "space");
     },
     ""},
    {"only inactive ones: nothing", [](eng::World& w) { make(w, "Target", "inactive").setActive(false); }, ""},
    {"a renamed object is found by its new name, in scene order",
     [](eng::World& w) {
       eng::Object& early = make(w, "Early", "renamed");
       make(w, "Target", "later");
       // The rename comes after the second object is created, yet the renamed one must win: order
       // follows the place in the scene, not the time at which a name was given.
       early.setName("Target");
     },
     "renamed"},
    {"an object renamed away is no longer found by its old name",
     [](eng::World& w) {
       make(w, "Target", "renamed").setName("Other");
       make(w, "Target", "kept");
     },
     "kept"},
};

class Find : public CoreTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(Find, ReturnsTheFirstActiveObjectInSceneOrder) {
  // Each test has a fresh world, so the objects built here are the only ones and no other "Target"
  // can interfere.
  GetParam().build(world);
  eng::Object* found = world.find("Target");
  std::string expected = GetParam().expectedTag;
  // An empty tag stands for "nothing found". In the other branch a null result is compared as
  // "nothing", so a miss fails with a readable message instead of being dereferenced.
  if (expected.empty())
    EXPECT_EQ(found, nullptr);
  else
    EXPECT_EQ(found ? found->tag() : "nothing", expected);
}

INSTANTIATE_TEST_SUITE_P(Core, Find, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(CoreTest, NeedLogsOneErrorNamingTheObjectAndTheOperation) {
  Probe* asker = probeOn("Asker");
  int before = world.log().errorCount();
  EXPECT_EQ(asker->need("Arrow7", "ShowHint"), nullptr);
  EXPECT_EQ(world.log().errorCount(), before + 1);
  // An ASSERT, because the lines below index the first error and must not run on an empty list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Arrow7"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("ShowHint"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Probe"), std::string::npos) << "the asking component's type: " << errors[0];
}

TEST_F(CoreTest, NeedFindsAnActiveObjectSilently) {
  eng::Object& arrow = world.create("Arrow7");
  // Asked through the world instead of a component; the lookup follows the same rule.
  EXPECT_EQ(world.need("Arrow7", "ShowHint"), &arrow);
  EXPECT_EQ(world.log().errorCount(), 0);
}

TEST_F(CoreTest, NeedDoesNotReachAnInactiveObject) {
  world.create("Arrow7").setActive(false);
  EXPECT_EQ(world.need("Arrow7", "ShowHint"), nullptr);
  EXPECT_EQ(world.log().errorCount(), 1);
  EXPECT_EQ(world.findAny("Arrow7")->name(), "Arrow7") << "findAny still reaches it";
}

}  // namespace
}  // namespace core_test
