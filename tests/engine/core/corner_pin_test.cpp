// A control pinned to a corner of the screen: without a window it stays
// where its scene put it; where the screen shows more than the play view it
// moves out with the screen's safe edges, and back when they change, and it
// and its children are drawn and pressed there.
#include "engine/core/sprite.hpp"
#include "engine/ui/corner_pin.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

class CornerPinTest : public CoreTest {
 protected:
  eng::Object& pinned(const char* name, eng::Vec3 at, bool right, bool top) {
    eng::Object& o = world.create(name);
    o.setPosition(at);
    o.add<eng::Sprite>();
    auto* pin = o.add<eng::CornerPin>();
    pin->right = right;
    pin->top = top;
    return o;
  }
  void safeEdges(eng::ViewMargins m) {
    world.camera().safe = m;
    frames(1);
  }
};

TEST_F(CornerPinTest, FollowsTheSafeEdgesOfItsCorner) {
  eng::Object& topRight = pinned("TopRight", {6.8f, 4.4f, 0}, true, true);
  eng::Object& bottomLeft = pinned("BottomLeft", {-6.3f, -3.8f, 0}, false, false);
  struct {
    const char* name;
    eng::ViewMargins safe;  // left, right, top, bottom
    eng::Vec3 topRight, bottomLeft;
  } cases[] = {
      {"no window: where the scene put them", {}, {6.8f, 4.4f, 0}, {-6.3f, -3.8f, 0}},
      {"a wide phone: out to its sides", {3.3f, 3.3f, 0, 0}, {10.1f, 4.4f, 0}, {-9.6f, -3.8f, 0}},
      {"a notch on the left", {2.1f, 3.3f, 0, 0}, {10.1f, 4.4f, 0}, {-8.4f, -3.8f, 0}},
      {"insets that reach into the play view", {-0.2f, -0.5f, -0.3f, -0.1f}, {6.3f, 4.1f, 0}, {-6.1f, -3.7f, 0}},
      {"back to no window", {}, {6.8f, 4.4f, 0}, {-6.3f, -3.8f, 0}},
  };
  for (const auto& c : cases) {
    safeEdges(c.safe);
    for (auto [o, at] : {std::pair{&topRight, c.topRight}, std::pair{&bottomLeft, c.bottomLeft}}) {
      EXPECT_NEAR(o->position().x, at.x, 1e-5f) << c.name << ": " << o->name();
      EXPECT_NEAR(o->position().y, at.y, 1e-5f) << c.name << ": " << o->name();
    }
  }
}

// What else moves it (a parent, a tween) keeps its say: the pin only adds
// the change of the edges.
TEST_F(CornerPinTest, MovesByTheChangeOfTheEdgesOnly) {
  eng::Object& parent = world.create("Rig");
  eng::Object& o = pinned("Button", {6.8f, 4.4f, 0}, true, true);
  o.setParent(&parent);
  safeEdges({0, 2, 0, 0});
  parent.setPosition({4.8f, 0, 0});
  frames(1);
  EXPECT_NEAR(o.position().x, 6.8f + 2 + 4.8f, 1e-5f) << "it pans with its parent";
  safeEdges({0, 3, 0, 0});
  EXPECT_NEAR(o.position().x, 6.8f + 3 + 4.8f, 1e-5f);
}

TEST_F(CornerPinTest, AControlSwitchedOnLaterFindsItsCorner) {
  eng::Object& o = pinned("Toggle", {3.75f, 4.25f, 0}, true, true);
  o.setActive(false);
  safeEdges({0, 2.5f, 0, 0});
  EXPECT_NEAR(o.position().x, 3.75f, 1e-5f);
  o.setActive(true);
  EXPECT_NEAR(o.position().x, 6.25f, 1e-5f) << "as it comes on, before a press can reach it";
}

TEST_F(CornerPinTest, ItAndItsChildrenAreDrawnBeyondThePlayView) {
  eng::Object& o = pinned("Sound", {6.5f, 4, 0}, true, true);
  eng::Object& cross = world.create("Cross", &o);
  auto* crossSprite = cross.add<eng::Sprite>();
  eng::Object& other = world.create("Room");
  auto* roomSprite = other.add<eng::Sprite>();
  frames(1);
  EXPECT_TRUE(o.get<eng::Sprite>()->beyondPlayView);
  EXPECT_TRUE(crossSprite->beyondPlayView);
  EXPECT_FALSE(roomSprite->beyondPlayView) << "only what the pin holds";
}

}  // namespace
}  // namespace core_test
