// The order of a component's hooks over its life, written as journals in
// which "|" marks the start of each frame.
#include <functional>

#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

// One row of the table below: `steps` drives a new world, and `expected` is the whole journal it
// leaves, hooks that ran between frames included. Names must stay distinct once `caseName` has
// turned them into test names, as GoogleTest refuses duplicates.
struct LifeCase {
  const char* name;
  std::function<void(eng::World&)> steps;
  Lines expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `LifeCase`; without it a failure would print the row's raw bytes.
void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

// The mark is noted before the world runs, so a hook listed ahead of a "|" ran in the earlier
// frame or between the two, straight from a call in `steps`.
void frame(eng::World& w) {
  note("|");
  w.frame(kFrame);
}

Probe* addProbe(eng::World& w, const char* name) { return w.create(name).add<Probe>(); }

const LifeCase kLifeCases[] = {
    {"added between frames: awake and onEnable at once, start before the first update",
     [](eng::World& w) {
       // Waking happens inside `add`, which is why two hooks stand before the first "|"; `start`
       // is left to the frame.
       addProbe(w, "P");
       frame(w);
       frame(w);
     },
     {"P.awake", "P.onEnable", "|", "P.start", "P.update", "|", "P.update"}},

    {"added to an inactive object: nothing until the object is activated",
     [](eng::World& w) {
       eng::Object& o = w.create("P");
       // Switched off before the probe is added: the other way round, `awake` and `onEnable` would
       // already be in the journal.
       o.setActive(false);
       o.add<Probe>();
       frame(w);
       o.setActive(true);
       frame(w);
     },
     {"|", "P.awake", "P.onEnable", "|", "P.start", "P.update"}},

    {"disabled before its first frame: started only once enabled",
     [](eng::World& w) {
       Probe* p = addProbe(w, "P");
       p->setEnabled(false);
       frame(w);
       // Enabling brings `onEnable` at once but not `start`, which waits for the frame and comes
       // just before the first update.
       p->setEnabled(true);
       frame(w);
     },
     {"P.awake", "P.onEnable", "P.onDisable", "|", "P.onEnable", "|", "P.start", "P.update"}},

    {"added during another component's update: starts in the next frame",
     [](eng::World& w) {
       Probe* a = addProbe(w, "A");
       eng::Object& b = w.create("B");
       a->whenUpdated = [&b](Probe& self) {
         // `whenUpdated` is called in each update of A, so without the count the second frame
         // would add another probe to B. In that frame B.start precedes A.update: pending starts
         // run before the updates.
         if (self.updates == 1) b.add<Probe>();
       };
       frame(w);
       frame(w);
     },
     {"A.awake", "A.onEnable", "|", "A.start", "A.update", "B.awake", "B.onEnable", "|", "B.start", "A.update",
      "B.update"}},

    {"added during another component's start: starts in the next frame",
     [](eng::World& w) {
       Probe* a = addProbe(w, "A");
       eng::Object& b = w.create("B");
       // No count is needed here, as `start` runs once. B wakes in the middle of the frame's
       // starts, yet its own start is not taken into that round, and without a start it gets no
       // update either.
       a->whenStarted = [&b](Probe&) { b.add<Probe>(); };
       frame(w);
       frame(w);
     },
     {"A.awake", "A.onEnable", "|", "A.start", "B.awake", "B.onEnable", "A.update", "|", "B.start", "A.update",
      "B.update"}},

    {"an ancestor deactivated: disabled, no updates, enabled again on reactivation",
     [](eng::World& w) {
       eng::Object& parent = w.create("Parent");
       w.create("P", &parent).add<Probe>();
       frame(w);
       // The change reaches the child's component within the call, so P.onDisable stands before
       // the next "|". Coming back brings `onEnable` alone: `awake` and `start` are not repeated.
       parent.setActive(false);
       frame(w);
       parent.setActive(true);
       frame(w);
     },
     {"P.awake", "P.onEnable", "|", "P.start", "P.update", "P.onDisable", "|", "P.onEnable", "|", "P.update"}},

    {"destroyed between frames: disabled and destroyed at the end of the next frame, never updated again",
     [](eng::World& w) {
       Probe* p = addProbe(w, "P");
       frame(w);
       // This only marks the component. Its hooks wait for the end of the next frame, but that
       // frame's update already passes it by.
       p->destroy();
       frame(w);
       frame(w);
     },
     {"P.awake", "P.onEnable", "|", "P.start", "P.update", "|", "P.onDisable", "P.onDestroy", "|"}},

    {"destroyed by an earlier component in the same frame: skips that frame's update",
     [](eng::World& w) {
       Probe* a = addProbe(w, "A");
       Probe* b = addProbe(w, "B");
       frame(w);
       // Set after the first frame, so B has one update to its name. In the second, A comes first
       // as the earlier object, and B goes after the updates of that same frame.
       a->whenUpdated = [b](Probe&) { b->destroy(); };
       frame(w);
     },
     {"A.awake", "A.onEnable", "B.awake", "B.onEnable", "|", "A.start", "B.start", "A.update", "B.update", "|",
      "A.update", "B.onDisable", "B.onDestroy"}},

    {"destroyed while disabled: only onDestroy",
     [](eng::World& w) {
       Probe* p = addProbe(w, "P");
       frame(w);
       // This already journals P.onDisable, so the teardown must not report it a second time.
       p->setEnabled(false);
       p->destroy();
       frame(w);
     },
     {"P.awake", "P.onEnable", "|", "P.start", "P.update", "P.onDisable", "|", "P.onDestroy"}},

    {"an object destroyed: its components and its children's are torn down",
     [](eng::World& w) {
       eng::Object& parent = w.create("Parent");
       parent.add<Probe>();
       w.create("Child", &parent).add<Probe>();
       // Destroyed before any frame, so neither probe starts. Teardown takes the parent's
       // component first, then the child's.
       parent.destroy();
       frame(w);
     },
     {"Parent.awake", "Parent.onEnable", "Child.awake", "Child.onEnable", "|", "Parent.onDisable", "Parent.onDestroy",
      "Child.onDisable", "Child.onDestroy"}},

    {"never active: destroyed without any hook, as it never woke",
     [](eng::World& w) {
       eng::Object& o = w.create("P");
       o.setActive(false);
       o.add<Probe>();
       // With no `awake` there is nothing to undo, so `onDisable` and `onDestroy` are left out.
       // The second frame would show a hook that came late.
       o.destroy();
       frame(w);
       frame(w);
     },
     {"|", "|"}},

    {"added to an object destroyed already: goes with it, never woken",
     [](eng::World& w) {
       eng::Object& o = w.create("P");
       // The object stays usable until the end of the frame, so the `add` that follows is allowed;
       // it just does not wake the probe.
       o.destroy();
       o.add<Probe>();
       frame(w);
       frame(w);
     },
     {"|", "|"}},

    {"moved under an object destroyed already: goes with it",
     [](eng::World& w) {
       eng::Object& gone = w.create("Gone");
       gone.destroy();
       w.create("P").add<Probe>();
       // P woke as an object of its own and inherits the destruction only through its new parent,
       // hence the teardown hooks but no `start`.
       w.findAny("P")->setParent(&gone);
       frame(w);
       frame(w);
     },
     {"P.awake", "P.onEnable", "|", "P.onDisable", "P.onDestroy", "|"}},
};

class Lifecycle : public CoreTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(Lifecycle, HooksRunInOrder) {
  // The steps run to the end before anything is compared, so an extra or missing hook fails a case
  // as surely as a misplaced one.
  GetParam().steps(world);
  EXPECT_EQ(take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Core, Lifecycle, ::testing::ValuesIn(kLifeCases),
                         [](const auto& info) { return caseName(info.param.name); });

// A component added late in frame N (by an update, by a tween's completion)
// has started before frame N+1's contacts and pointer events reach it, so
// whatever it records in start() is there when the player first touches it.
struct FirstReachCase {
  const char* name;
  bool addedByTween;  // else by another component's update
  bool press;         // the pointer goes down on it at the start of frame N+1
  bool overlapping;   // another collider already lies over it
  // Frame N's P.awake and P.onEnable stand in it too, ahead of the "|", and updates are taken out.
  Lines expected;     // frame N+1's journal for "P"
};
void PrintTo(const FirstReachCase& c, std::ostream* os) { *os << c.name; }

// The third row also fixes the order within the frame: contacts are reported before the press.
const FirstReachCase kFirstReachCases[] = {
    {"a press in the next frame", false, true, false, {"P.awake", "P.onEnable", "|", "P.start", "P.down"}},
    {"a contact in the next frame", false, false, true, {"P.awake", "P.onEnable", "|", "P.start", "P.enter Other"}},
    {"a contact and a press in the next frame",
     false,
     true,
     true,
     {"P.awake", "P.onEnable", "|", "P.start", "P.enter Other", "P.down"}},
    {"added by a tween's completion, then pressed",
     true,
     true,
     false,
     {"P.awake", "P.onEnable", "|", "P.start", "P.down"}},
};

class FirstReach : public CoreTest, public ::testing::WithParamInterface<FirstReachCase> {};

TEST_P(FirstReach, StartComesBeforeAnythingOfTheNextFrame) {
  const FirstReachCase& c = GetParam();
  // "Other" comes first in scene order, so a press on the two reaches "P".
  if (c.overlapping) world.create("Other").add<eng::BoxCollider>();
  eng::Object& target = world.create("P");
  // The collider is there before the probe, so the contact and the press have something to hit
  // from the first moment the probe can hear of them.
  target.add<eng::BoxCollider>();
  auto addProbeNow = [&target] { target.add<Probe>(); };
  if (c.addedByTween) {
    // At 0.01 s the tween is shorter than a frame of 1/60 s, so it completes in the first one.
    world.tweens().moveX(target.id(), 0, 0.01f).onComplete(addProbeNow);
  } else {
    Probe* adder = world.create("Adder").add<Probe>();
    adder->whenUpdated = [addProbeNow](Probe& self) {
      // The adder goes on updating in frame N+1; without the count it would add a second probe
      // there and put another P.awake in the journal.
      if (self.updates == 1) addProbeNow();
    };
  }
  // Run frames until the probe arrives; that frame is N.
  for (int i = 0; i < 10 && !target.get<Probe>(); ++i) frames(1);
  // The loop gives up after ten frames, so a probe that does not arrive ends the test here instead
  // of hanging it.
  ASSERT_NE(target.get<Probe>(), nullptr);
  if (c.press) world.input().press(world.camera().worldToScreen({0, 0, 0}));
  // The journal is not emptied first, which keeps the waking hooks of frame N in front of the
  // mark.
  note("|");
  frames(1);
  Lines ofP;
  for (auto& line : take())
    if (line == "|" || line.starts_with("P.")) ofP.push_back(line);
  // Updates are not the point here.
  std::erase(ofP, "P.update");
  EXPECT_EQ(ofP, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Core, FirstReach, ::testing::ValuesIn(kFirstReachCases),
                         [](const auto& info) { return caseName(info.param.name); });

// Waking, it switches its own object off, as a template that hides itself
// until it is called for.
class HidesOnAwake : public eng::Component {
 protected:
  // The object goes inactive while `add` is still waking the component, so the engine has to look
  // at the state again after `awake` before it calls `onEnable`.
  void awake() override { object().setActive(false); }
  void onEnable() override { note(object().name() + ".onEnable"); }
};

TEST_F(CoreTest, AComponentThatSwitchesItsObjectOffInAwakeIsEnabledOnlyWhenTheObjectIsOnAgain) {
  eng::Object& o = world.create("Template");
  auto* c = o.add<HidesOnAwake>();
  EXPECT_FALSE(c->isActiveAndEnabled());
  EXPECT_EQ(take(), Lines{});
  // `awake` must not run again here: it would switch the object straight off, and the next check
  // would fail.
  o.setActive(true);
  EXPECT_TRUE(c->isActiveAndEnabled());
  EXPECT_EQ(take(), Lines{"Template.onEnable"});
}

TEST_F(CoreTest, UpdateRunsOnlyWhileActiveAndEnabled) {
  Probe* p = probeOn("P");
  frames(3);
  p->setEnabled(false);
  frames(2);
  p->setEnabled(true);
  // No frame runs between enabling the component and switching its object off, so being enabled
  // alone earns no update.
  p->object().setActive(false);
  frames(2);
  p->object().setActive(true);
  frames(1);
  // Three updates from the first frames, none while disabled, none while inactive, one at the end:
  // 3 + 0 + 0 + 1.
  EXPECT_EQ(p->updates, 4);
}

}  // namespace
}  // namespace core_test
