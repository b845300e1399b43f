// What the bot's audit finds on small boards built for each fault it names:
// a thing to press whose middle lies under another, a carried thing drawn
// under a picture, wobbles where none belongs, and a picture cut by a side
// of the play view; and what it lets be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/autoplay/play_audit.hpp"
#include "game/game_types.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"

namespace game::autoplay {
namespace {

// Takes the finger and nothing more: a carried thing whose wobble goes on.
class Grip : public eng::Component {
 protected:
  void onPointerDown() override {}
};

class Audit : public ::testing::Test {
 public:
  Audit() : screen(world), audit(screen) {
    eng::registerEngineTypes();
    registerGameTypes();
    world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
    world.create("ClickSound").add<eng::AudioSource>();
    picture("Arrow", {0, 0}, 90).get<eng::Sprite>()->color.a = 0;
  }

  eng::Object& picture(const char* name, eng::Vec2 at, int order, const char* art = "Test/Thing") {
    eng::Object& o = world.create(name);
    o.setLocalPosition({at.x, at.y, 0});
    auto* sprite = o.add<eng::Sprite>();
    sprite->resource = art;
    sprite->size = {1, 1};
    sprite->order = order;
    return o;
  }
  eng::Object& button(const char* name, eng::Vec2 at, int order, const char* art = "Test/Button") {
    eng::Object& o = picture(name, at, order, art);
    o.add<eng::BoxCollider>();
    o.add<eng::Button>();
    return o;
  }
  // Something to carry: it drags, and it may wobble to be noticed.
  eng::Object& item(const char* name, eng::Vec2 at, int order = 10) {
    eng::Object& o = picture(name, at, order);
    o.add<eng::BoxCollider>();
    o.add<Drag>();
    return o;
  }
  // A tool cleans through its rules object, a child with a collider.
  eng::Object& tool(const char* name, eng::Vec2 at) {
    eng::Object& o = item(name, at);
    world.create(std::string(name) + "Collider", &o).add<eng::BoxCollider>();
    return o;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.frame(1.0 / 60);
      audit.look();
    }
  }
  void press(eng::Vec2 at) {
    audit.press(at);
    world.input().press(world.camera().worldToScreen({at.x, at.y, 0}));
  }

  eng::World world;
  Screen screen;
  PlayAudit audit;
};

TEST_F(Audit, AThingWhoseMiddleLiesUnderAnotherIsFoundOnce) {
  item("Plate", {0, 0});
  button("Next", {0, 0.3f}, 96);
  frames(30);
  ASSERT_EQ(audit.faults().size(), 1u);
  EXPECT_NE(audit.faults()[0].find("\"Next\" covers the middle of \"Plate\""), std::string::npos) << audit.faults()[0];
}

TEST_F(Audit, OverlapsThatLeaveEachMiddleFreeAreFine) {
  item("Plate", {0, 0});
  button("Next", {0, 0.8f}, 96);  // over the plate's top edge only
  item("Cup", {0.8f, -0.2f}, 20);
  frames(30);
  EXPECT_TRUE(audit.faults().empty()) << audit.faults()[0];
}

TEST_F(Audit, APictureThatTakesPressesOverAButtonIsFound) {
  button("Tap", {0, 0}, 10);
  picture("Splash", {0.1f, 0}, 20).add<eng::BoxCollider>();
  frames(30);
  ASSERT_EQ(audit.faults().size(), 1u);
  EXPECT_NE(audit.faults()[0].find("\"Splash\", which answers no press, covers the middle of \"Tap\""),
            std::string::npos)
      << audit.faults()[0];
}

TEST_F(Audit, SomethingSlidingUnderAButtonIsJudgedOnceItStops) {
  eng::Object& bar = button("Choice", {0, 0}, 10);
  button("Home", {0, 0}, 60);
  bar.setLocalPosition({-3, 0, 0});
  world.tweens().moveX(bar.id(), 3, 1);  // passes under the button on its way
  frames(60);
  EXPECT_TRUE(audit.faults().empty()) << audit.faults()[0];
}

TEST_F(Audit, APressWithTwoThingsUnderTheFingerIsFound) {
  item("Sock", {0, 0});
  item("Shoe", {0.4f, 0});
  frames(2);
  audit.press({0.2f, 0});
  ASSERT_FALSE(audit.faults().empty());
  EXPECT_NE(audit.faults()[0].find("a press at (0.20, 0.00) reaches \"Shoe\", and \"Sock\" beneath it"),
            std::string::npos)
      << audit.faults()[0];
}

TEST_F(Audit, ACarriedThingDrawnUnderAPictureOfItsLevelIsFound) {
  item("Welder", {-3, 0});
  picture("Bench", {3, 0}, 101);
  frames(2);
  press({-3, 0});
  frames(12);
  ASSERT_EQ(audit.faults().size(), 1u);
  EXPECT_NE(audit.faults()[0].find("the held \"Welder\" (order 100) is drawn under \"Bench\" (order 101)"),
            std::string::npos)
      << audit.faults()[0];
}

TEST_F(Audit, OnlyTheCornerButtonsMayDrawOverACarriedThing) {
  item("Welder", {-3, 0});
  picture("Bench", {3, 0}, 99);
  button("Home", {5, 4}, 200, "Common/HomeButton");
  picture("OffScreen", {30, 0}, 300);
  frames(2);
  press({-3, 0});
  frames(12);
  EXPECT_TRUE(audit.faults().empty()) << audit.faults()[0];
}

TEST_F(Audit, WobblesAreForButtonsAndItemsToCarry) {
  struct Row {
    const char* what;
    std::function<eng::Object&(Audit&)> make;
    const char* fault;  // empty: none
  } rows[] = {
      {"a button that is on",
       [](Audit& a) -> eng::Object& {
         return a.button("Cloth", {0, 0}, 10);
       },
       ""},
      {"an item to carry",
       [](Audit& a) -> eng::Object& {
         return a.item("Toy", {0, 0});
       },
       ""},
      {"a tool",
       [](Audit& a) -> eng::Object& {
         return a.tool("Duster", {0, 0});
       },
       "the tool \"Duster\" (it works through \"DusterCollider\") wobbles"},
      {"a picture",
       [](Audit& a) -> eng::Object& {
         return a.picture("Poster", {0, 0}, 5);
       },
       "\"Poster\" wobbles, yet answers no press"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    size_t before = audit.faults().size();
    eng::Object& o = row.make(*this);
    o.add<ButtonEffect>();
    frames(20);
    std::vector<std::string> found(audit.faults().begin() + long(before), audit.faults().end());
    if (*row.fault == 0) {
      EXPECT_TRUE(found.empty()) << found[0];
    } else {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_NE(found[0].find(row.fault), std::string::npos) << found[0];
    }
    o.destroy();
    frames(1);
  }
}

TEST_F(Audit, NothingWobblesWhileItIsCarried) {
  eng::Object& toy = picture("Toy", {0, 0}, 10);
  toy.add<eng::BoxCollider>();
  toy.add<Grip>();
  toy.add<ButtonEffect>();
  frames(5);
  press({0, 0});
  frames(10);
  ASSERT_EQ(audit.faults().size(), 1u);
  EXPECT_NE(audit.faults()[0].find("\"Toy\" wobbles while it is carried"), std::string::npos) << audit.faults()[0];
}

TEST_F(Audit, AWobblePausedIsNoWobble) {
  eng::Object& poster = picture("Poster", {0, 0}, 5);
  poster.add<ButtonEffect>();
  world.frame(1.0 / 60);  // it starts, unseen
  world.tweens().pauseAll(poster.id());
  frames(20);
  EXPECT_TRUE(audit.faults().empty()) << audit.faults()[0];
}

// The play view is 15 wide, from x -7.5 to 7.5 with the camera at 0.
TEST_F(Audit, APictureLyingAcrossASideOfThePlayViewIsFound) {
  picture("Train", {7.3f, -2}, 10);  // x 6.8 to 7.8
  frames(30);
  ASSERT_EQ(audit.faults().size(), 1u);
  EXPECT_NE(audit.faults()[0].find("\"Train\" (x 6.80 to 7.80) lies across the right side of the play view (x 7.50"),
            std::string::npos)
      << audit.faults()[0];
}

TEST_F(Audit, BackdropsAndPicturesInsideOrOutsideThePlayViewAreFine) {
  auto* room = picture("Room", {0, 0}, 0).get<eng::Sprite>();
  room->size = {22.4f, 10};  // reaches a 20:9 screen's sides
  room->beyondPlayView = true;
  picture("Egg", {-6.95f, 0}, 10);  // its left edge on the side, x -7.45
  picture("Basket", {15, 0}, 10);   // waiting out of sight
  picture("Hidden", {7.5f, 3}, 10).get<eng::Sprite>()->color.a = 0;
  frames(30);
  EXPECT_TRUE(audit.faults().empty()) << audit.faults()[0];
}

TEST_F(Audit, ThingsOnTheirWayAcrossASideAreJudgedWhereTheyStop) {
  eng::Object& tool = picture("Tool", {-15, 0}, 10);
  world.tweens().moveX(tool.id(), -5, 1);  // flies in across the left side
  frames(70);
  EXPECT_TRUE(audit.faults().empty()) << audit.faults()[0];
  world.tweens().moveX(tool.id(), -7.5f, 1);  // and comes to rest across it
  frames(70);
  ASSERT_EQ(audit.faults().size(), 1u);
  EXPECT_NE(audit.faults()[0].find("\"Tool\" (x -8.00 to -7.00) lies across the left side"), std::string::npos)
      << audit.faults()[0];
}

TEST_F(Audit, ACutIsJudgedWhereTheCameraStops) {
  picture("Carton", {-12, 0}, 10);  // across the left side of a view panned to x -4.8
  for (int i = 1; i <= 48; ++i) {
    world.camera().position.x = -0.1f * float(i);
    frames(1);
  }
  EXPECT_TRUE(audit.faults().empty()) << audit.faults()[0];
  frames(30);
  ASSERT_EQ(audit.faults().size(), 1u);
  EXPECT_NE(audit.faults()[0].find("the camera at x -4.80"), std::string::npos) << audit.faults()[0];
}

}  // namespace
}  // namespace game::autoplay
