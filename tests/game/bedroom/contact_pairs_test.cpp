// Each tool's rules object against the spots: which tool fades which dirt,
// by how much per contact and while touching, and what it logs.
#include "bedroom_fixture.hpp"
#include "engine/core/box_collider.hpp"

namespace game::testing {
namespace {

struct PairCase {
  const char* tool;
  const char* spot;
  float perContact;  // 0: this tool leaves this dirt alone
  float perSecond;
  const char* log;  // null: the pair writes nothing
};

TEST_F(Bedroom, EachToolFadesItsOwnDirtAndNoOther) {
  const PairCase cases[] = {
      {"DustCleaner", "BedDust3", 0.3f, 0.5f, nullptr},
      {"WebCleaner", "web8", 0.1f, 0, " Web Cleaner and Bed Web Colliding "},
      {"WaterCleaner", "water12", 0.1f, 0, nullptr},
      {"VaccumeCleaner", "FloorDust15", 0.1f, 0, " Vaccume Cleaner and Bed Room FLoor Dust  Colliding "},
      {"WebCleaner", "BedDust3", 0, 0, nullptr},
      {"DustCleaner", "water12", 0, 0, nullptr},
      {"VaccumeCleaner", "web8", 0, 0, nullptr},
  };
  constexpr double kTouching = 0.5;
  for (const PairCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tool << " on " << c.spot);
    ASSERT_TRUE(world.loadSceneNow("scene1"));
    frames(1);
    eng::Object& tool = object(c.tool);
    eng::Object& rules = *tool.child(std::string(c.tool) + "Collider");
    rules.get<eng::BoxCollider>()->setEnabled(true);
    world.log().write("before");
    tool.setPosition(object(c.spot).position() - rules.localPosition());
    seconds(kTouching);
    float expected = 1 - c.perContact - c.perSecond * float(kTouching - 0.02);
    EXPECT_NEAR(alpha(c.spot), expected, c.perSecond * 0.021 + 1e-6);
    EXPECT_EQ(world.log().lastLine(), c.log ? c.log : "before");
    if (c.perContact == 0) continue;
    // Out and back in: a second contact.
    tool.setPosition(tool.position() + eng::Vec3{4, 0, 0});
    frames(3);
    tool.setPosition(tool.position() - eng::Vec3{4, 0, 0});
    frames(2);
    EXPECT_NEAR(alpha(c.spot), expected - c.perContact, c.perSecond * 0.1 + 1e-6);
  }
}

}  // namespace
}  // namespace game::testing
