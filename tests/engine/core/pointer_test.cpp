// Pointer routing and buttons: who gets a press, who hears the rest of the
// gesture, and when a button fires.
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/camera_rig.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

// Drives gestures in world units: a step puts one pointer event into the input and then runs a
// frame, because the hooks are written to the journal while the frame runs.
class Pointer : public CoreTest {
 public:
  // Each gesture step runs one frame.
  void press(eng::Vec2 at) {
    // The world point becomes a pixel with the camera as it stands at this call, so the same point
    // gives another pixel once the camera has moved.
    world.input().press(screen(at));
    frames(1);
  }
  void move(eng::Vec2 at) {
    world.input().move(screen(at));
    frames(1);
  }
  void release(eng::Vec2 at) {
    world.input().release(screen(at));
    frames(1);
  }

 protected:
  // Builds an object that can be hit and that journals what it hears. Without a sorting order it
  // gets no sprite at all, which is a different setup from a sprite of order 0.
  eng::Object& target(const char* name, eng::Vec3 at, std::optional<int> sortingOrder = std::nullopt) {
    eng::Object& o = world.create(name);
    o.setPosition(at);
    o.add<eng::BoxCollider>();
    if (sortingOrder) o.add<eng::Sprite>()->order = *sortingOrder;
    o.add<Probe>();
    return o;
  }
  // Depth is left at 0 for every gesture point, whatever z the target under it has.
  eng::Vec2 screen(eng::Vec2 at) { return world.camera().worldToScreen({at.x, at.y, 0}); }
  // Only the pointer lines of the journal.
  Lines gestures() {
    // Hooks are matched at the end of a line, so ".up" takes "A.up" but leaves out "A.update".
    static const char* kPointerHooks[] = {".down", ".drag", ".up", ".click", ".onDisable", ".onDestroy"};
    Lines out;
    for (auto& line : take())
      for (const char* hook : kPointerHooks)
        if (line.ends_with(hook)) out.push_back(line);
    return out;
  }
};

// Two targets stacked at the origin; the case sets them up and names the
// one a press there must reach.
struct PickCase {
  const char* name;
  // An empty value means the target is built without a sprite.
  std::optional<int> orderA, orderB;
  // Of two targets with equal order, the one with the smaller z is nearer and wins: -1 beats 0.
  float zA, zB;
  // Runs after both targets exist and before the first frame. It may be empty.
  std::function<void(eng::Object& a, eng::Object& b)> adjust;
  const char* expected;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of PickCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

const PickCase kPickCases[] = {
    {"higher sorting order wins", 3, 1, 0, -5, {}, "A"},
    {"higher sorting order wins, second", 1, 3, -5, 0, {}, "B"},
    {"same order: nearer z wins", 2, 2, -1, 0, {}, "A"},
    {"same order: nearer z wins, second", 2, 2, 1, -0.5f, {}, "B"},
    {"no sprite counts as order zero", std::nullopt, -1, 0, -3, {}, "A"},
    {"same order and z: the later in scene order", 0, 0, 0, 0, {}, "B"},
    {"a disabled collider takes no press", 5, 0, 0, 0,
     [](eng::Object& a, eng::Object&) { a.get<eng::BoxCollider>()->setEnabled(false); }, "B"},
    {"an inactive object takes no press", 5, 0, 0, 0, [](eng::Object& a, eng::Object&) { a.setActive(false); }, "B"},
    {"a collider offset away takes no press", 5, 0, 0, 0,
     [](eng::Object& a, eng::Object&) {
       a.get<eng::BoxCollider>()->offset = {3, 0};
     },
     "B"},
};

class Pick : public Pointer, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Pick, APressGoesToTheTopmostColliderUnderThePointer) {
  const PickCase& c = GetParam();
  eng::Object& a = target("A", {0, 0, c.zA}, c.orderA);
  eng::Object& b = target("B", {0, 0, c.zB}, c.orderB);
  // Calling an empty std::function throws, hence the test before the call.
  if (c.adjust) c.adjust(a, b);
  // The direct query is made before any frame has run; the press below, at the same point, must
  // agree with it.
  eng::Object* picked = world.pick({0.1f, 0.1f});
  EXPECT_EQ(picked ? picked->name() : "nothing", c.expected);
  // Lets the start-up hooks write their lines now, so that the take() after it drops them.
  frames(1);
  take();
  press({0.1f, 0.1f});
  // The whole list is compared, so a line from the other target would fail the case too.
  EXPECT_EQ(gestures(), (Lines{std::string(c.expected) + ".down"}));
}

INSTANTIATE_TEST_SUITE_P(Core, Pick, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return caseName(info.param.name); });

// A wider screen shows the backdrops past the play view's sides, and what
// is pinned to its corners; a tool waiting there, out of the play view, is
// not drawn, and a press there must not find it. The play view follows the
// camera as it pans.
struct BeyondCase {
  const char* name;
  float cameraX;
  bool waitingTool, shownThere;  // objects at (9, 0): a plain sprite (order 5), one drawn beyond (order 1)
  const char* expected;
};
void PrintTo(const BeyondCase& c, std::ostream* os) { *os << c.name; }

const BeyondCase kBeyondCases[] = {
    {"past the side, a tool waiting there takes no press", 0, true, false, "nothing"},
    {"past the side, what is drawn there takes it", 0, false, true, "Shown"},
    {"past the side, what is drawn there takes it from a tool above it", 0, true, true, "Shown"},
    {"panned over, the tool is in the play view", 5, true, true, "Tool"},
};

class PressBeyond : public Pointer, public ::testing::WithParamInterface<BeyondCase> {};

TEST_P(PressBeyond, PastThePlayViewOnlyWhatIsDrawnThereTakesAPress) {
  const BeyondCase& c = GetParam();
  world.camera().position.x = c.cameraX;
  if (c.shownThere) target("Shown", {9, 0, 0}, 1).get<eng::Sprite>()->beyondPlayView = true;
  if (c.waitingTool) target("Tool", {9, 0, 0}, 5);
  eng::Object* picked = world.pick({9, 0});
  EXPECT_EQ(picked ? picked->name() : "nothing", c.expected);
  frames(1);
  take();
  press({9, 0});
  Lines expected = std::string_view(c.expected) == "nothing" ? Lines{} : Lines{std::string(c.expected) + ".down"};
  EXPECT_EQ(gestures(), expected);
}

INSTANTIATE_TEST_SUITE_P(Core, PressBeyond, ::testing::ValuesIn(kBeyondCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(Pointer, MovesAndTheReleaseGoToThePressedObjectEvenOffIt) {
  target("A", {0, 0, 0});
  target("B", {3, 0, 0});
  frames(1);
  take();
  press({0, 0});
  EXPECT_EQ(world.heldObject()->name(), "A");
  move({3, 0});  // over B
  move({6, 3});  // over nothing
  release({3, 0});
  // B hears nothing although the pointer crossed it and was released there, and A gets "up"
  // without "click" because the release was not over A.
  EXPECT_EQ(gestures(), (Lines{"A.down", "A.drag", "A.drag", "A.up"}));
  EXPECT_EQ(world.heldObject(), nullptr);
}

TEST_F(Pointer, APressOverNothingSendsNothingForTheWholeGesture) {
  target("A", {0, 0, 0});
  frames(1);
  take();
  press({4, 4});
  move({0, 0});
  release({0, 0});
  // The press picks the receiver for the whole gesture. Moving onto A and releasing there brings
  // it no drag, up or click.
  EXPECT_EQ(gestures(), Lines{});
}

TEST_F(Pointer, AComponentRemovedWhileHeldHearsNothingMore) {
  eng::Object& a = target("A", {0, 0, 0});
  // Both probes sit on A and write the same "A." prefix, so the test counts lines instead of
  // telling the probes apart.
  Probe* stays = a.add<Probe>();
  frames(1);
  take();
  press({0, 0});
  // get() yields the probe that target() added first; the last check confirms that the second one
  // is still alive.
  a.get<Probe>()->destroy();
  move({0.2f, 0});
  release({0.2f, 0});
  Lines lines = gestures();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.down"), 2) << "both probes heard the press";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.drag"), 1) << "only the remaining probe hears the move";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.click"), 1);
  EXPECT_FALSE(stays->destroyed());
}

TEST_F(Pointer, AnObjectDestroyedWhileHeldEndsTheGestureQuietly) {
  eng::Object& a = target("A", {0, 0, 0});
  frames(1);
  press({0, 0});
  a.destroy();
  // Drops the lines of the press. The lines of the destruction are not lost, because destroy()
  // only marks the object and the hooks run in the next frame.
  take();
  move({0.2f, 0});
  release({0.2f, 0});
  EXPECT_EQ(gestures(), (Lines{"A.onDisable", "A.onDestroy"}));
  EXPECT_EQ(world.heldObject(), nullptr);
}

// A button at the origin bound to Probe.Take(5) on "Receiver"; B stands at
// (3, 0). Each case plays a gesture and says whether the binding fired.
struct ButtonCase {
  const char* name;
  // Played between the press and the release; the release then happens wherever this leaves the
  // pointer.
  std::function<void(Pointer&, eng::Object& button)> gesture;
  bool fires;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonRelease : public Pointer, public ::testing::WithParamInterface<ButtonCase> {};

const ButtonCase kButtonCases[] = {
    {"released over it", [](Pointer&, eng::Object&) {}, true},
    {"dragged off and released off it",
     [](Pointer& p, eng::Object&) {
       p.move({6, 0});
     },
     false},
    {"dragged off and back before the release",
     [](Pointer& p, eng::Object&) {
       p.move({6, 0});
       p.move({0.1f, 0});
     },
     true},
    {"button disabled while held", [](Pointer&, eng::Object& b) { b.get<eng::Button>()->setEnabled(false); }, false},
    {"collider disabled while held", [](Pointer&, eng::Object& b) { b.get<eng::BoxCollider>()->setEnabled(false); },
     false},
    {"released over another object",
     [](Pointer& p, eng::Object&) {
       p.move({3, 0});
     },
     false},
};

TEST_P(ButtonRelease, FiresOnlyOnAReleaseOverTheSameEnabledObject) {
  eng::Object& receiver = world.create("Receiver");
  receiver.add<Probe>();
  eng::Object& button = world.create("Button");
  button.add<eng::BoxCollider>();
  auto* binding = button.add<eng::Button>();
  binding->target = &receiver;
  binding->component = "Probe";
  binding->operation = "Take";
  binding->arg = 5;
  // Gives the "released over another object" case something to land on at (3, 0).
  target("B", {3, 0, 0});
  frames(1);

  press({0, 0});
  GetParam().gesture(*this, button);
  // Already a screen position, so it goes straight to the input; release() would convert it a
  // second time. A case that never moves is released on the pixel it was pressed on.
  eng::Vec2 at = world.input().pointer();
  world.input().release(at);
  frames(1);

  Lines lines = take();
  // Exactly one call counts as fired, so a binding that ran twice fails the cases that expect it
  // to fire.
  bool fired = std::count(lines.begin(), lines.end(), "Receiver.Take 5") == 1;
  EXPECT_EQ(fired, GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Core, ButtonRelease, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(Pointer, PressingOffAndReleasingOverAButtonDoesNotFire) {
  eng::Object& receiver = world.create("Receiver");
  receiver.add<Probe>();
  eng::Object& button = world.create("Button");
  button.add<eng::BoxCollider>();
  auto* binding = button.add<eng::Button>();
  binding->target = &receiver;
  binding->component = "Probe";
  binding->operation = "Ping";
  frames(1);
  take();
  press({5, 0});
  move({0, 0});
  // The release is over the button, but the press was not, so the button never held the gesture.
  release({0, 0});
  for (auto& line : take()) EXPECT_NE(line, "Receiver.Ping");
}

// A button answers the finger at once: it looks pressed (its children too)
// while held and a moment after, and, when its own tap switches it off, a
// while longer, unless it is switched on again. A button that is off, or
// a press beside it, shows nothing. Its transform never changes.
class PressLook : public Pointer {
 protected:
  PressLook() {
    eng::Object& b = world.create("Button");
    b.add<eng::BoxCollider>();
    button = b.add<eng::Button>();
    icon = &world.create("Icon", &b);
    frames(1);
  }
  bool looks(const eng::Object& o) { return world.pressLooks().shows(o, world.time().realTime); }
  void tap() {
    press({0, 0});
    release({0, 0});
  }
  eng::Button* button = nullptr;
  eng::Object* icon = nullptr;
};

TEST_F(PressLook, WhileHeldAndAMomentAfter) {
  press({0, 0});
  EXPECT_TRUE(looks(button->object()));
  EXPECT_TRUE(looks(*icon)) << "its pictures are its children's too";
  frames(30);
  EXPECT_TRUE(looks(button->object())) << "for as long as the finger stays";
  release({0, 0});
  EXPECT_TRUE(looks(button->object())) << "a quick tap is seen";
  frames(int(eng::PressLooks::kLingerSeconds * 60) + 1);
  EXPECT_FALSE(looks(button->object()));
  EXPECT_FALSE(world.pressLooks().any(world.time().realTime));
  EXPECT_EQ(button->object().position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(button->object().localScale(), (eng::Vec3{1, 1, 1}));
}

// A tool button: its tap calls the tool, which comes a second later.
TEST_F(PressLook, ATapThatSwitchesTheButtonOffShowsTakenWhileTheLevelAnswers) {
  tap();
  button->setEnabled(false);  // as a level takes the button it was tapped on
  frames(60);
  EXPECT_TRUE(looks(button->object())) << "a second on, still taken";
  frames(int(eng::PressLooks::kTakenSeconds * 60) - 60 + 1);
  EXPECT_FALSE(looks(button->object())) << "then as it was: a button used long ago does not look dim";
  tap();
  button->setEnabled(false);
  button->setEnabled(true);
  EXPECT_FALSE(looks(button->object())) << "switched on again, it is ready at once";
}

TEST_F(PressLook, NothingShowsForAButtonThatIsOffOrAPressBesideIt) {
  struct {
    const char* name;
    std::function<void()> before;
    eng::Vec2 at;
  } cases[] = {
      {"the button is off", [this] { button->setEnabled(false); }, {0, 0}},
      {"its collider is off", [this] { button->object().get<eng::BoxCollider>()->setEnabled(false); }, {0, 0}},
      {"a press beside it", [] {}, {3, 0}},
  };
  for (const auto& c : cases) {
    c.before();
    press(c.at);
    EXPECT_FALSE(looks(button->object())) << c.name;
    release(c.at);
    button->setEnabled(true);
    button->object().get<eng::BoxCollider>()->setEnabled(true);
  }
  frames(20);
  button->setEnabled(false);  // long after a tap: switched off by something else
  EXPECT_FALSE(looks(button->object()));
}

TEST_F(Pointer, AButtonWithAMissingTargetLogsAnErrorInsteadOfFiring) {
  eng::Object& button = world.create("Lonely");
  button.add<eng::BoxCollider>();
  auto* binding = button.add<eng::Button>();
  // The target stays unset while the component and operation are filled in, so the target is all
  // that the binding lacks.
  binding->component = "Probe";
  binding->operation = "Ping";
  press({0, 0});
  release({0, 0});
  // Stops the test here if nothing was logged, since the next line reads the first error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Lonely"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

// The object carrying the camera pans the view, and a press lands where the
// panned view shows it.
TEST_F(Pointer, ACameraRigPansTheViewAndWherePressesLand) {
  eng::Object& rig = world.create("VrelCamera");
  rig.add<eng::CameraRig>();
  target("Far", {6, 1, 0});
  frames(1);
  world.tweens().moveX(rig.id(), 6, 0.5f);
  // The half-second tween has to be over within these frames, as the check below expects x to be
  // exactly 6.
  frames(31);
  EXPECT_FLOAT_EQ(world.camera().position.x, 6) << "the camera follows its object at the end of the frame";
  take();
  // Uses a raw pixel, because press() would convert through the moved camera and so cancel out the
  // pan under test. The 100 pixels lead from the middle toward Far, which stands at y = 1.
  world.input().press(eng::Vec2{world.camera().screen.x / 2, world.camera().screen.y / 2 - 100});
  frames(1);
  EXPECT_EQ(gestures(), (Lines{"Far.down"})) << "the middle of the screen is now at x = 6";
}

}  // namespace
}  // namespace core_test
