// Deferred destruction: marked at once, torn down and freed at the end of
// the frame, and silent in between.
#include <functional>

#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

TEST_F(CoreTest, HandlesReadEmptyAtOnceAndMemoryIsFreedAtTheEndOfTheFrame) {
  eng::Object& parent = world.create("Parent");
  eng::Object& child = world.create("Child", &parent);
  Probe* probe = child.add<Probe>();
  // The test keeps its own share of the flag, so it can still read it after the component is gone.
  std::shared_ptr<bool> freed = child.add<FreedFlag>()->freed;
  eng::Ref<eng::Object> parentRef(&parent), childRef(&child);
  eng::Ref<Probe> probeRef(probe);
  uint32_t childId = child.id();

  // No frame runs between this call and the checks below, so they show that the mark reaches the
  // child and its component at once.
  parent.destroy();

  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  // Reading through the raw pointer is valid only until the next frame has run, since the memory
  // goes at the end of it.
  EXPECT_TRUE(probe->destroyed());
  EXPECT_EQ(world.find("Child"), nullptr);
  EXPECT_EQ(world.findAny("Child"), nullptr);
  EXPECT_EQ(world.byId(childId), nullptr);
  EXPECT_FALSE(*freed) << "freed before the end of the frame";

  frames(1);
  EXPECT_TRUE(*freed);
  EXPECT_TRUE(world.objects().empty());
  EXPECT_TRUE(world.components().empty());
  EXPECT_FALSE(childRef) << "a handle to a freed object must still read empty";
}

TEST_F(CoreTest, RemovingOneComponentLeavesTheObjectAndItsOtherComponents) {
  eng::Object& o = world.create("O");
  Probe* first = o.add<Probe>();
  std::shared_ptr<bool> freed = o.add<FreedFlag>()->freed;
  first->destroy();
  EXPECT_EQ(o.get<Probe>(), nullptr);
  frames(1);
  EXPECT_EQ(world.find("O"), &o);
  EXPECT_NE(o.get<FreedFlag>(), nullptr);
  EXPECT_FALSE(*freed);
  EXPECT_EQ(o.components().size(), 1u);
}

// Each case wires something that would reach the victim in the next frame;
// the victim is then destroyed before that frame runs.
struct SilenceCase {
  const char* name;
  // Runs after the victim's first frame, so the victim has already started and its silence is not
  // that of a component still waiting to start.
  std::function<void(eng::World&, Probe& victim)> arrange;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const SilenceCase& c, std::ostream* os) { *os << c.name; }

// Suspended until the next frame, by which time its owner is destroyed. The "Victim." prefix makes
// the test's filter catch the note if the sequence is resumed after all.
eng::Sequence writeAfterAFrame(Probe& owner) {
  co_await eng::nextFrame();
  note("Victim.sequence");
}

const SilenceCase kSilenceCases[] = {
    {"its update", [](eng::World&, Probe&) {}},
    {"a trigger contact",
     [](eng::World& w, Probe& victim) {
       victim.object().add<eng::BoxCollider>();
       eng::Object& other = w.create("Other");
       other.add<eng::BoxCollider>();
       // Lets the test check the other side of the contact as well: this probe must count no
       // enter.
       other.add<Probe>();
     }},
    {"a pointer press",
     [](eng::World& w, Probe& victim) {
       victim.object().add<eng::BoxCollider>();
       w.input().press(w.camera().worldToScreen(victim.object().position()));
     }},
    {"a delayed call", [](eng::World&, Probe& victim) { victim.invoke("Ping", 0); }},
    {"a sequence", [](eng::World&, Probe& victim) { victim.startSequence(writeAfterAFrame(victim)); }},
};

class DestroyedGetsNothing : public CoreTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(DestroyedGetsNothing, ButItsTeardown) {
  Probe* victim = probeOn("Victim");
  frames(1);
  GetParam().arrange(world, *victim);
  take();
  victim->object().destroy();
  // The first frame tears the victim down; the second would show anything that still reached it
  // afterwards.
  frames(2);
  Lines victimLines;
  for (auto& line : take())
    if (line.starts_with("Victim.")) victimLines.push_back(line);
  EXPECT_EQ(victimLines, (Lines{"Victim.onDisable", "Victim.onDestroy"}));
  // Of the cases, only the trigger contact creates "Other"; the rest skip this check.
  if (auto* other = world.find("Other")) {
    EXPECT_EQ(other->get<Probe>()->enters, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Core, DestroyedGetsNothing, ::testing::ValuesIn(kSilenceCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(CoreTest, CreatedAndDestroyedInOneFrameNeverStarts) {
  Probe* spawner = probeOn("Spawner");
  spawner->whenUpdated = [this](Probe&) {
    Probe* brief = probeOn("Brief");
    brief->destroy();
  };
  frames(1);
  // Without this the second frame would spawn another "Brief" and journal its hooks again. That
  // frame is there to show a start that came late.
  spawner->whenUpdated = {};
  frames(1);
  Lines briefLines;
  for (auto& line : take())
    if (line.starts_with("Brief.")) briefLines.push_back(line);
  EXPECT_EQ(briefLines, (Lines{"Brief.awake", "Brief.onEnable", "Brief.onDisable", "Brief.onDestroy"}));
}

// A teardown hook that destroys more: everything goes in the same frame.
class DestroysOnTeardown : public eng::Component {
 public:
  eng::Ref<eng::Object> alsoDestroy;

 protected:
  void onDestroy() override {
    if (auto* o = alsoDestroy.get()) o->destroy();
  }
};

TEST_F(CoreTest, DestroyingFromATeardownHookFinishesInTheSameFrame) {
  eng::Object& first = world.create("First");
  eng::Object& second = world.create("Second");
  second.add<Probe>();
  first.add<DestroysOnTeardown>()->alsoDestroy = &second;
  frames(1);
  take();
  first.destroy();
  frames(1);
  // Second still gets its update, because First's teardown hook runs after the updates. Its own
  // teardown then follows without waiting for another frame.
  EXPECT_EQ(take(), (Lines{"Second.update", "Second.onDisable", "Second.onDestroy"}));
  EXPECT_TRUE(world.objects().empty());
}

}  // namespace
}  // namespace core_test
