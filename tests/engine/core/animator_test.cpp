// The animator's looping motions, each an offset over the pose its object
// had when the motion was switched on, and that pose given back when it is
// switched off.
#include <ostream>

#include "engine/render/particle_effect.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

struct MotionCase {
  const char* motion;
  float speed, amount;
  // A quarter of a second in, where a wave of speed 1 is at its crest.
  eng::Vec3 position;
  float rotation;
  eng::Vec3 scale;
};

void PrintTo(const MotionCase& m, std::ostream* os) { *os << m.motion; }

const eng::Vec3 kBase{1, 2, 3};
constexpr float kBaseRotation = 10;
const eng::Vec3 kBaseScale{2, 2, 1};

const MotionCase kMotions[] = {
    {"bob", 1, 0.5f, {1, 2.5f, 3}, 10, kBaseScale},
    {"spin", 0.5f, 0.1f, kBase, 10 + 45, kBaseScale},  // half a turn a second: an eighth of a turn
    {"pulse", 1, 0.2f, kBase, 10, {2.4f, 2.4f, 1}},
    {"shake", 1, 0.1f, kBase, 10 + 3, kBaseScale},
};

class AnimatorTest : public CoreTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(AnimatorTest, MovesOverItsPoseAndGivesItBackWhenSwitchedOff) {
  const MotionCase& m = GetParam();
  eng::Object& o = world.create("Moving");
  o.setLocalPosition(kBase);
  o.setLocalRotation(kBaseRotation);
  o.setLocalScale(kBaseScale);
  auto* animator = o.add<eng::Animator>();
  animator->motion = m.motion;
  animator->speed = m.speed;
  animator->amount = m.amount;
  frames(15);
  for (auto [actual, expected] : {std::pair{o.localPosition(), m.position}, std::pair{o.localScale(), m.scale}}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
  }
  EXPECT_NEAR(o.localRotation(), m.rotation, 1e-3);

  animator->setEnabled(false);
  EXPECT_EQ(o.localPosition(), kBase);
  EXPECT_EQ(o.localRotation(), kBaseRotation);
  EXPECT_EQ(o.localScale(), kBaseScale);
}

INSTANTIATE_TEST_SUITE_P(Motions, AnimatorTest, ::testing::ValuesIn(kMotions),
                         [](const auto& info) { return std::string(info.param.motion); });

}  // namespace
}  // namespace core_test
