// Numbered families: a walk visits the members a scene holds, in number
// order, and a gap never stops it; a family the code needs whole reports
// each missing member once, however often it is walked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "game/interaction/numbered.hpp"

namespace game::testing {
namespace {

class Walker : public eng::Component {};

struct Family : ::testing::Test {
  Family() {
    eng::Registry::global().add<Walker>("Walker");
    world.log().addErrorSink([this](std::string_view line) { errors.emplace_back(line); });
    walker = world.create("scene4").add<Walker>();
    for (int n : {1, 2, 4}) world.create(numbered("Arrow", n));
  }
  eng::World world;
  Walker* walker = nullptr;
  std::vector<std::string> errors;
};

TEST_F(Family, AWalkSkipsAGapAndGoesOn) {
  std::vector<int> seen;
  for (int pass = 0; pass < 2; ++pass)
    forEachMember(*walker, "Arrow", 1, 4, "ClothOut", [&seen](eng::Object&, int n) { seen.push_back(n); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 1, 2, 4}));
  ASSERT_EQ(errors.size(), 1u) << "the missing member is reported once";
  EXPECT_NE(errors[0].find("\"Arrow3\""), std::string::npos) << errors[0];
  EXPECT_EQ(world.log().errorCount(), 2) << "and counted every time";
}

TEST_F(Family, AFamilyASceneFillsAsItLikesSkipsSilently) {
  std::vector<int> seen;
  forEachPresent(*walker, "Arrow", 1, 11, [&seen](eng::Object&, int n) { seen.push_back(n); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Family, AnInactiveMemberCountsAsMissing) {
  world.find("Arrow2")->setActive(false);
  std::vector<int> seen;
  forEachPresent(*walker, "Arrow", 1, 4, [&seen](eng::Object&, int n) { seen.push_back(n); });
  EXPECT_EQ(seen, (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace game::testing
