// One basket rule for every basket: where an item lands, how it drops, what
// it keeps, and when the basket is told it is full, for each way a level
// sets the rule up.
#include <gtest/gtest.h>

#include "engine/core/sprite.hpp"
#include "level_fixture.hpp"

namespace game::testing {
namespace {

struct BasketCase {
  const char* name;
  BasketRule rule;
  bool child;                // the item ends as the collider's child
  eng::Vec3 placed;          // its local position as it lands
  float dropMinX, dropMaxX;  // where its drop ends, in its parent's space
  float dropMinY, dropMaxY;
  bool scaleReset;
  double outAfter;  // seconds from the last item to the out operation
};
void PrintTo(const BasketCase& c, std::ostream* os) { *os << c.name; }

// The collider stands at (4, -3) in the room.
const BasketCase kCases[] = {
    {"a room basket: placed 1 above, dropped by the offset with a small spread",
     {.itemTag = "TestItem", .dropOffsetY = -0.75f, .count = 1, .outOperation = "BasketOut"},
     false,
     {4, -2, 0},
     3.85f,
     4.15f,
     -3.75f,
     -3.75f,
     false,
     1},
    {"into the basket: placed and dropped in the collider's own space",
     {.itemTag = "TestItem",
      .count = 1,
      .outOperation = "BasketOut",
      .intoBasket = true,
      .dropX = {-0.5f, 0.5f},
      .dropY = {-0.45f, -0.25f}},
     true,
     {0, 1, 0},
     -0.5f,
     0.5f,
     -0.45f,
     -0.25f,
     true,
     1},
    {"the scale put back as it lands",
     {.itemTag = "TestItem", .dropOffsetY = -0.75f, .count = 1, .outOperation = "BasketOut", .resetScale = true},
     false,
     {4, -2, 0},
     3.85f,
     4.15f,
     -3.75f,
     -3.75f,
     true,
     1},
    {"raised 2, dropped 3, and the basket told at once",
     {.itemTag = "TestItem", .dropOffsetY = -3, .count = 1, .outOperation = "BasketOut", .outDelay = 0, .raise = 2},
     false,
     {4, -1, 0},
     3.85f,
     4.15f,
     -6,
     -6,
     false,
     0},
};

class BasketRuleVariants : public LevelFixture, public ::testing::WithParamInterface<BasketCase> {};

TEST_P(BasketRuleVariants, LandDropAndTellTheBasket) {
  const BasketCase& c = GetParam();
  frames(1);
  eng::Object& basket = object("TestBasketCollider");
  eng::Object& item = object("Item1");
  item.setLocalScale({0.6f, 0.6f, 1});
  auto* rules = basket.get<TestRules>();
  auto* level = object("testlevel").get<TestLevel>();
  collectIntoBasket(*rules, basket, item, c.rule, *level);

  EXPECT_EQ(item.parent() == &basket, c.child);
  EXPECT_NEAR(item.localPosition().x, c.placed.x, 1e-5);
  EXPECT_NEAR(item.localPosition().y, c.placed.y, 1e-5);
  EXPECT_EQ(item.localScale().x == 1.0f, c.scaleReset);
  EXPECT_EQ(item.tag(), "Untagged");
  EXPECT_EQ(GameManager::Instance().Counter, 0) << "its count of one was reached";

  int framesToOut = -1;
  for (int f = 0; f <= 120 && framesToOut < 0; ++f) {
    if (level->basketOuts > 0) framesToOut = f;
    frames(1);
  }
  EXPECT_NEAR(framesToOut / 60.0, c.outAfter, 1.5 / 60) << "frames until the basket is told";
  seconds(1.0);
  eng::Vec3 dropped = item.localPosition();
  EXPECT_GE(dropped.x, c.dropMinX);
  EXPECT_LE(dropped.x, c.dropMaxX);
  EXPECT_GE(dropped.y, c.dropMinY - 1e-5f);
  EXPECT_LE(dropped.y, c.dropMaxY + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Frame, BasketRuleVariants, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace
}  // namespace game::testing
