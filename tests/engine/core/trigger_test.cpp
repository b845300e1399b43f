// Trigger contacts as the world reports them to components: begin, then
// persist at every fixed step of 0.02 s game time.
#include <algorithm>
#include <functional>

#include "engine/core/sprite.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

// Checks when overlapping boxes report contacts to the components on their objects, and what
// changes made between steps or inside a callback do to those reports. The tests place boxes with
// box(), run frames, then read the probes' counts of begun and lasting contacts and the names they
// touched, in order. Frames and fixed steps differ in length: 60 frames make 50 steps, and from a
// fresh start 2 frames make one step and 3 make two, so the expected counts follow steps. A last
// group checks which types count as listeners at all.
class Triggers : public CoreTest {
 protected:
  // The collider is a unit square, so boxes placed 0.5 apart overlap. The returned probe belongs
  // to its object; the test that destroys B checks it afterwards only through the recorded lines.
  Probe& box(const char* name, eng::Vec3 at) {
    eng::Object& o = world.create(name);
    o.setPosition(at);
    o.add<eng::BoxCollider>();
    return *o.add<Probe>();
  }
};

TEST_F(Triggers, SixtyFramesHoldFiftyFixedStepsOneBeginAndFortyNineStays) {
  Probe& a = box("A", {0, 0, 0});
  Probe& b = box("B", {0.5f, 0.5f, 3});  // depth plays no part
  frames(60);
  for (Probe* p : {&a, &b}) {
    EXPECT_EQ(p->enters, 1) << p->object().name();
    EXPECT_EQ(p->stays, 49) << p->object().name();
  }
  EXPECT_EQ(a.touched.front(), "B");
  EXPECT_EQ(b.touched.front(), "A");
}

TEST_F(Triggers, NoStepsRunWhileGameTimeIsStopped) {
  Probe& a = box("A", {0, 0, 0});
  box("B", {0.5f, 0, 0});
  world.setTimeScale(0);
  frames(30);
  EXPECT_EQ(a.enters + a.stays, 0);
  world.setTimeScale(1);
  // The 30 stopped frames are not made up for: only these three count, giving one begin and one
  // stay.
  frames(3);  // 0.05 s: two steps
  EXPECT_EQ(a.enters, 1);
  EXPECT_EQ(a.stays, 1);
}

TEST_F(Triggers, EveryEnabledComponentOfBothObjectsHearsOfTheContact) {
  Probe& a = box("A", {0, 0, 0});
  Probe& b = box("B", {0.5f, 0, 0});
  Probe* second = a.object().add<Probe>();
  Probe* off = b.object().add<Probe>();
  off->setEnabled(false);
  frames(2);
  EXPECT_EQ(a.enters, 1);
  EXPECT_EQ(second->enters, 1);
  EXPECT_EQ(b.enters, 1);
  EXPECT_EQ(off->enters, 0);
}

// Each case breaks the contact of A and B one way, and mends it again.
struct BreakCase {
  const char* name;
  std::function<void(eng::Object&b)> breakIt, mendIt;
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

const BreakCase kBreakCases[] = {
    {"moved apart",
     [](eng::Object& b) {
       b.setPosition({5, 0, 0});
     },
     [](eng::Object& b) {
       b.setPosition({0.5f, 0, 0});
     }},
    {"collider disabled", [](eng::Object& b) { b.get<eng::BoxCollider>()->setEnabled(false); },
     [](eng::Object& b) { b.get<eng::BoxCollider>()->setEnabled(true); }},
    {"object deactivated", [](eng::Object& b) { b.setActive(false); }, [](eng::Object& b) { b.setActive(true); }},
    {"parent deactivated", [](eng::Object& b) { b.parent()->setActive(false); },
     [](eng::Object& b) { b.parent()->setActive(true); }},
};

class BrokenContact : public Triggers, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BrokenContact, EndsSilentlyAndBeginsAgainWhenMended) {
  Probe& a = box("A", {0, 0, 0});
  eng::Object& holder = world.create("Holder");
  Probe& b = box("B", {0.5f, 0, 0});
  // One of the cases switches off B's parent, so B needs one. Re-parenting keeps the world pose,
  // so B still overlaps A.
  b.object().setParent(&holder);
  frames(6);  // five steps
  ASSERT_EQ(a.enters, 1);
  ASSERT_EQ(a.stays, 4);

  GetParam().breakIt(b.object());
  frames(12);
  EXPECT_EQ(a.enters, 1) << "a broken contact must not begin again on its own";
  EXPECT_EQ(a.stays, 4) << "a broken contact must not persist";

  GetParam().mendIt(b.object());
  // Frames 19 to 21 end at 0.35 s and hold steps 16 and 17: the first begins the contact anew, the
  // second is the one extra stay.
  frames(3);
  EXPECT_EQ(a.enters, 2) << "a mended contact begins again";
  EXPECT_EQ(b.enters, 2);
  EXPECT_EQ(a.stays, 4 + 1);
}

INSTANTIATE_TEST_SUITE_P(Core, BrokenContact, ::testing::ValuesIn(kBreakCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(Triggers, DestroyingTheOtherInsideACallbackIsSafeAndSilencesIt) {
  Probe& a = box("A", {0, 0, 0});
  Probe& b = box("B", {0.5f, 0, 0});
  Probe& c = box("C", {-0.5f, 0, 0});
  eng::Ref<eng::Object> victim(&b.object());
  a.whenEntered = [victim](Probe&) {
    // A meets C in the same step, so this callback can run again after B was destroyed; going
    // through the Ref and testing for null covers that second run.
    if (eng::Object* o = victim.get()) o->destroy();
  };
  frames(2);  // the first step: A meets B, then C
  Lines lines = take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "B.enter A"), 0) << "B was destroyed before its turn";
  EXPECT_EQ(c.enters, 1);
  frames(3);  // three steps more
  EXPECT_EQ(a.touched, (Lines{"B", "C", "C", "C", "C"}));
}

TEST_F(Triggers, DisablingItsOwnColliderInsideACallbackEndsTheContact) {
  Probe& a = box("A", {0, 0, 0});
  Probe& b = box("B", {0.5f, 0, 0});
  // A is told first, so its collider is already off when B's turn comes: B must hear nothing, not
  // even the begin that A heard.
  a.whenEntered = [](Probe& self) { self.object().get<eng::BoxCollider>()->setEnabled(false); };
  frames(10);
  EXPECT_EQ(a.enters, 1);
  EXPECT_EQ(a.stays, 0);
  EXPECT_EQ(b.enters + b.stays, 0);
}

TEST_F(Triggers, CollidersAddedInsideACallbackJoinFromTheNextStep) {
  Probe& a = box("A", {0, 0, 0});
  box("B", {0.5f, 0, 0});
  a.whenEntered = [this](Probe& self) {
    // Meeting Late is itself a second enter, which without this guard would add yet another box.
    // The first step gives B; the second gives B again as a stay, then Late as a begin.
    if (self.enters == 1) box("Late", {0, 0.5f, 0});
  };
  frames(3);  // two steps
  EXPECT_EQ(a.touched, (Lines{"B", "B", "Late"}));
}

TEST_F(Triggers, TurnedBoxesTouchByTheirTrueShape) {
  // Unit squares 1.1 apart: a corner of A reaches B only once A is turned
  // by 45 degrees.
  Probe& a = box("A", {0, 0, 0});
  box("B", {1.1f, 0, 0});
  frames(2);
  EXPECT_EQ(a.enters, 0);
  // Unturned, A reaches 0.5 along x and B's near edge is at 0.6, so they miss. Turned, A's corner
  // reaches half its diagonal, about 0.707, and crosses that edge.
  a.object().setRotation(45);
  frames(2);
  EXPECT_EQ(a.enters, 1);
}

// Contacts and updates go only to types that override their hooks, so the
// test of which do must see overrides however they are declared.
class PrivateListener : public eng::Component {
  void onTriggerStay(eng::BoxCollider&) override {}
};
class PublicUpdater : public eng::Component {
 public:
  void update() override {}
};
// Overrides nothing itself: the inherited hook alone must make it a listener.
class DerivedListener : public PrivateListener {};
class Presser : public eng::Component {
  void onPointerDown() override {}
};
class TapTaker : public eng::Component {
 protected:
  void onPointerUpAsButton() override {}
};

TEST(ComponentHooks, OverridesAreSeenWhateverTheirAccessAndDepth) {
  struct Row {
    const char* type;
    // The flags stand in the order update, contacts, pointer. One overridden hook of a group is
    // enough: Presser and TapTaker override different pointer hooks, and both expect {false,
    // false, true}.
    eng::Hooks seen, expected;
  } rows[] = {
      {"Probe", eng::Component::hooksOf<Probe>(), {true, true, true}},
      {"BoxCollider", eng::Component::hooksOf<eng::BoxCollider>(), {false, false, false}},
      {"Sprite", eng::Component::hooksOf<eng::Sprite>(), {false, false, false}},
      {"PrivateListener", eng::Component::hooksOf<PrivateListener>(), {false, true, false}},
      {"DerivedListener", eng::Component::hooksOf<DerivedListener>(), {false, true, false}},
      {"PublicUpdater", eng::Component::hooksOf<PublicUpdater>(), {true, false, false}},
      {"Presser", eng::Component::hooksOf<Presser>(), {false, false, true}},
      {"TapTaker", eng::Component::hooksOf<TapTaker>(), {false, false, true}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.seen.update, r.expected.update) << r.type;
    EXPECT_EQ(r.seen.contacts, r.expected.contacts) << r.type;
    EXPECT_EQ(r.seen.pointer, r.expected.pointer) << r.type;
  }
}

TEST_F(Triggers, AListenerAddedToASpotHearsItsContactsFromTheNextStep) {
  eng::Object& spot = world.create("Spot");
  spot.add<eng::BoxCollider>();
  Probe& other = box("Other", {0.5f, 0, 0});
  frames(2);
  ASSERT_FALSE(spot.hearsContacts());
  Probe* late = spot.add<Probe>();
  // Two more steps run here, and the late probe gets them as stays, because the pair's begin was
  // used up in the first step although nobody on the spot listened.
  frames(2);
  EXPECT_GT(late->stays, 0);
  EXPECT_EQ(late->enters, 0) << "the pair was in contact before anyone listened";
  late->destroy();
  // The destroyed probe is given a frame to go before the spot is asked again. Other keeps its own
  // listener, so its stays go on counting throughout.
  frames(1);
  EXPECT_FALSE(spot.hearsContacts());
  EXPECT_GT(other.stays, 1);
}

}  // namespace
}  // namespace core_test
