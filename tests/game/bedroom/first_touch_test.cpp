// The first frame after a level hands the player something: the drag or the
// wobble it just added has already started, so a touch in that very frame
// finds the home position, the sorting order and the start angle recorded.
#include <functional>

#include "bedroom_fixture.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"

namespace game::testing {
namespace {

struct FirstTouchCase {
  const char* name;
  std::function<void(scene1&)> handOver;  // what the level is asked to do
  const char* touched;                    // the object whose collider then comes on
};
void PrintTo(const FirstTouchCase& c, std::ostream* os) { *os << c.name; }

const FirstTouchCase kDrags[] = {
    {"a toy of the toy basket", [](scene1&) {}, "CarpetItem8"},
    {"the cloth", [](scene1& level) { level.ClothIn(); }, "DustCleaner"},
    {"the vacuum cleaner", [](scene1& level) { level.VaccumeCleanerIn(); }, "VaccumeCleaner"},
};

class FirstTouch : public Bedroom, public ::testing::WithParamInterface<FirstTouchCase> {
 protected:
  // Runs frames until `name`'s collider has just come on.
  void untilColliderOn(const char* name) {
    for (int i = 0; i < 600 && !colliderOn(name); ++i) frames(1);
    ASSERT_TRUE(colliderOn(name)) << name << " never became touchable";
  }
};

TEST_P(FirstTouch, PressAndMoveInTheFirstFrameKeepHomeAndOrder) {
  frames(1);
  GetParam().handOver(level());
  eng::Object& item = object(GetParam().touched);
  int ownOrder = item.get<eng::Sprite>()->order;
  untilColliderOn(GetParam().touched);
  eng::Vec3 home = item.position();
  // The press and a move arrive together, in the first frame it can be touched.
  eng::Vec2 centre = item.get<eng::BoxCollider>()->worldBox().center;
  eng::Vec3 grip{centre.x, centre.y, 0};
  world.input().press(world.camera().worldToScreen(grip));
  world.input().move(world.camera().worldToScreen(grip + eng::Vec3{0.5f, 0.3f, 0}));
  frames(1);
  EXPECT_EQ(item.get<eng::Sprite>()->order, 100) << "held, it draws on top";
  release();
  EXPECT_EQ(item.get<eng::Sprite>()->order, ownOrder) << "let go, it gets its own order back";
  EXPECT_NEAR(item.position().x, home.x, 1e-5);
  EXPECT_NEAR(item.position().y, home.y, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Bedroom, FirstTouch, ::testing::ValuesIn(kDrags), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// The offered tool button starts wobbling when its collider comes on; a quick
// tap, down and up within that first frame, stops it upright for good.
TEST_F(Bedroom, AToolButtonTappedInItsFirstFrameStopsWobbling) {
  frames(1);
  level().ButtonsIn();
  for (int i = 0; i < 600 && !colliderOn("ToolButton1"); ++i) frames(1);
  ASSERT_TRUE(colliderOn("ToolButton1"));
  eng::Vec2 c = object("ToolButton1").get<eng::BoxCollider>()->worldBox().center;
  world.input().press(world.camera().worldToScreen({c.x, c.y, 0}));
  world.input().release(world.camera().worldToScreen({c.x, c.y, 0}));
  frames(30);
  EXPECT_EQ(object("ToolButton1").localRotation(), 0.0f);
}

}  // namespace
}  // namespace game::testing
