// The mouse and a finger are one pointer: pressing either at the same spot
// of the window picks the same object, a finger counts once, and the back
// key reaches the game when it is let go.
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include "engine/assets/engine_types.hpp"
#include "engine/core/world.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/backends/sdl/pointer_input.hpp"
#include "engine/core/sprite.hpp"

namespace {

using eng::Vec2;
using eng::ViewMapping;
using eng::sdl::AppEvent;
using eng::sdl::PointerInput;
using Kind = eng::PointerEvent::Kind;

constexpr double kFrame = 1.0 / 60;

// `which` tells a real mouse (0 here) from the mouse events SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse, so callers divide by the window's size first.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = Uint8(id);
  return e;
}

// Two boxes of 2 by 2 units stand at x = -3 and x = 3: Left covers -4 to -2, Right covers 2 to 4,
// both from -1 to 1 in height, and the gap between them holds nothing to pick.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() {
    eng::registerEngineTypes();
    box("Left", {-3, 0, 0});
    box("Right", {3, 0, 0});
  }
  void box(const std::string& name, eng::Vec3 at) {
    eng::Object& o = world.create(name);
    o.setPosition(at);
    o.add<eng::BoxCollider>()->size = {2, 2};
  }
  // The multi-touch flag goes along with each event, so a test can switch it without building a
  // new pointer.
  AppEvent send(const SDL_Event& e, bool multiTouch = true) { return pointer.handle(e, view, multiTouch); }
  // beginFrame() turns what was queued into the current frame's events without running the world.
  // Each call therefore reports what was sent since the last one, and events() can still be read
  // afterwards.
  std::vector<Kind> queuedKinds() {
    world.input().beginFrame();
    std::vector<Kind> kinds;
    for (const eng::PointerEvent& e : world.input().events()) kinds.push_back(e.kind);
    return kinds;
  }
  std::string held() const { return world.heldObject() ? world.heldObject()->name() : "none"; }

  // The world has to be declared before the pointer, whose initialiser takes world.input();
  // members are built in the order they are declared.
  eng::World world;
  PointerInput pointer{world.input()};
  // A 1920x1080 window with bars at the sides, drawn at twice its points.
  ViewMapping view{{960, 540}, {1920, 1080}, {1500, 1000}};
};

// Window points over the world point (x, y).
Vec2 windowPointOver(const eng::World& world, const ViewMapping& view, Vec2 worldPoint) {
  // The mapping has to allow for the side bars: 1500x1000 fits the height of 1080 at a scale of
  // 1.08, so the picture is 1620 pixels wide and leaves 150 pixels, or 75 window points, at each
  // side.
  return view.logicalToWindow(world.camera().worldToScreen({worldPoint.x, worldPoint.y, 0}));
}

TEST_F(PointerTest, MouseAndFingerAtTheSameSpotPickTheSameObject) {
  struct {
    Vec2 spot;
    std::string object;
  } cases[] = {{{-3, 0.5f}, "Left"}, {{3.4f, -0.8f}, "Right"}, {{0, 0}, "none"}};
  // The first spot is inside Left, the second near a lower corner of Right, and the third in the
  // gap, where both kinds of press must pick nothing.
  for (const auto& c : cases) {
    Vec2 at = windowPointOver(world, view, c.spot);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, int(at.x), int(at.y)));
    // The press is only queued by send(); the world picks the object during its frame, so held()
    // has to be read after it.
    world.frame(kFrame);
    std::string byMouse = held();
    send(mouseButton(SDL_MOUSEBUTTONUP, int(at.x), int(at.y)));
    // The release gets its own frame, so the finger's press starts with nothing held and cannot
    // pass on the mouse's result.
    world.frame(kFrame);

    send(finger(SDL_FINGERDOWN, 7, at.x / view.window.x, at.y / view.window.y));
    world.frame(kFrame);
    std::string byFinger = held();
    send(finger(SDL_FINGERUP, 7, at.x / view.window.x, at.y / view.window.y));
    world.frame(kFrame);

    EXPECT_EQ(byMouse, c.object) << c.spot.x;
    EXPECT_EQ(byFinger, c.object) << c.spot.x;
  }
}

TEST_F(PointerTest, PointerPositionsAreTheEnginesScreenPixels) {
  Vec2 at = windowPointOver(world, view, {3, 0});
  send(mouseButton(SDL_MOUSEBUTTONDOWN, int(at.x), int(at.y)));
  world.input().beginFrame();
  ASSERT_EQ(world.input().events().size(), 1u);
  Vec2 screen = world.input().events()[0].screen;
  Vec2 expected = world.camera().worldToScreen({3, 0, 0});
  // Cutting the position to whole points loses less than 1 point, which is 2 output pixels or
  // about 1.85 screen pixels at the scale of 1.08; hence the tolerance of 2.
  EXPECT_NEAR(screen.x, expected.x, 2);
  EXPECT_NEAR(screen.y, expected.y, 2);
}

TEST_F(PointerTest, TouchesMouseTwinIsIgnoredSoAFingerCountsOnce) {
  send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // (480, 270) is the middle of the 960x540 window, the same spot as the finger's (0.5, 0.5): this
  // is the twin SDL sends for one touch.
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 270, SDL_TOUCH_MOUSEID));
  send(mouseMotion(490, 270, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERMOTION, 1, 0.51f, 0.5f));
  send(mouseButton(SDL_MOUSEBUTTONUP, 490, 270, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERUP, 1, 0.51f, 0.5f));
  EXPECT_EQ(queuedKinds(), (std::vector<Kind>{Kind::Press, Kind::Move, Kind::Release}));
}

TEST_F(PointerTest, OtherFingersFollowTheMultiTouchFlag) {
  struct {
    bool multiTouch;
    std::vector<Kind> kinds;
  } cases[] = {
      // Off: the second finger is ignored until the first lifts.
      {false, {Kind::Press, Kind::Release}},
      // On: the second finger takes the pointer over.
      {true, {Kind::Press, Kind::Release, Kind::Press, Kind::Move, Kind::Release}},
  };
  // With the flag on, the second finger going down first releases the first one's hold, and the
  // first finger's late lift adds nothing. Each row ends with both fingers up, because the rows
  // share one pointer.
  for (const auto& c : cases) {
    send(finger(SDL_FINGERDOWN, 1, 0.3f, 0.5f), c.multiTouch);
    send(finger(SDL_FINGERDOWN, 2, 0.7f, 0.5f), c.multiTouch);
    send(finger(SDL_FINGERMOTION, 2, 0.72f, 0.5f), c.multiTouch);
    send(finger(SDL_FINGERUP, 2, 0.72f, 0.5f), c.multiTouch);
    send(finger(SDL_FINGERUP, 1, 0.3f, 0.5f), c.multiTouch);
    EXPECT_EQ(queuedKinds(), c.kinds) << "multi-touch " << c.multiTouch;
  }
}

// Three moves are sent, but the ones before the press and after the release are dropped, so a
// hovering mouse adds no events.
TEST_F(PointerTest, MouseMovesCountOnlyWhileHeld) {
  send(mouseMotion(100, 100));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  send(mouseMotion(120, 100));
  send(mouseButton(SDL_MOUSEBUTTONUP, 120, 100));
  send(mouseMotion(140, 100));
  EXPECT_EQ(queuedKinds(), (std::vector<Kind>{Kind::Press, Kind::Move, Kind::Release}));
}

TEST_F(PointerTest, BackKeyReachesTheGameWhenLetGo) {
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    send(key(SDL_KEYDOWN, code));
    world.frame(kFrame);
    EXPECT_FALSE(world.input().backReleased()) << "pressed " << code;
    send(key(SDL_KEYUP, code));
    world.frame(kFrame);
    EXPECT_TRUE(world.input().backReleased()) << "released " << code;
    // The flag lasts a single frame: another frame with no new key event has to clear it.
    world.frame(kFrame);
    EXPECT_FALSE(world.input().backReleased()) << "a frame later " << code;
  }
}

TEST_F(PointerTest, OtherKeysAreNotTheBackKey) {
  send(key(SDL_KEYUP, SDL_SCANCODE_SPACE));
  world.frame(kFrame);
  EXPECT_FALSE(world.input().backReleased());
}

TEST_F(PointerTest, WindowAndAppEventsTellTheLoop) {
  struct {
    SDL_Event event;
    AppEvent expected;
  } cases[] = {
      {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), AppEvent::Background},
      {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), AppEvent::Foreground},
      {windowEvent(SDL_WINDOWEVENT_CLOSE), AppEvent::Quit},
      {SDL_Event{SDL_APP_WILLENTERBACKGROUND}, AppEvent::Background},
      {SDL_Event{SDL_APP_DIDENTERFOREGROUND}, AppEvent::Foreground},
      {SDL_Event{SDL_QUIT}, AppEvent::Quit},
      {windowEvent(SDL_WINDOWEVENT_RESIZED), AppEvent::None},
  };
  // SDL_Event's first member is its type, so the rows built from a single value need no more than
  // that to be told apart.
  for (const auto& c : cases) EXPECT_EQ(send(c.event), c.expected) << c.event.type << "/" << int(c.event.window.event);
}

TEST_F(PointerTest, GoingToTheBackgroundLetsGoOfAHold) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 200));
  send(mouseMotion(220, 210));
  // Losing the focus must itself queue the release, as the real button-up may go to another
  // window. The one sent next finds nothing held and adds no second release.
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  send(mouseButton(SDL_MOUSEBUTTONUP, 220, 210));
  std::vector<Kind> kinds = queuedKinds();
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Press, Kind::Move, Kind::Release}));
  // Focus loss carries no position, so the release takes the last one known: events()[1] is the
  // move to (220, 210).
  EXPECT_EQ(world.input().events().back().screen, world.input().events()[1].screen);
}

TEST_F(PointerTest, APressTakenByAnOverlayNeverReachesTheGame) {
  int taken = 0;
  // The comma expression counts the call and then returns true, which means the overlay has taken
  // the press.
  pointer.setPressFilter([&](Vec2) { return ++taken, true; });
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 200));
  send(mouseMotion(220, 210));
  send(mouseButton(SDL_MOUSEBUTTONUP, 220, 210));
  send(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  send(finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
  // The filter is asked once per press, for the mouse and for the finger. The move and the
  // releases that belong to a taken press are dropped without asking it again.
  EXPECT_EQ(taken, 2);
  EXPECT_TRUE(queuedKinds().empty());
}

}  // namespace
