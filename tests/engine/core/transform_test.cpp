// World and local transforms through parents, and re-parenting that keeps
// the world pose.
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

// Checks how an object's pose follows from its local pose and its parents, and what re-parenting
// does to it. The pose tests build a short chain of objects in the fixture's world, write poses
// through place() or the setters, and compare the results with poses worked out by hand. One table
// is run from local to world and back again; the other moves a root under a parent, with and
// without keeping its world pose. Positions are compared to 1e-5, angles in degrees to 1e-4.
struct Pose {
  eng::Vec3 position{};
  float rotation = 0;
  eng::Vec3 scale{1, 1, 1};
};

void expectNear(eng::Vec3 actual, eng::Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << what << ".x";
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << what << ".y";
  EXPECT_NEAR(actual.z, expected.z, 1e-5) << what << ".z";
}

// Writes the local pose only. For a root that is also the world pose, so the re-parenting cases
// can state world poses and be set through here.
void place(eng::Object& o, const Pose& local) {
  o.setLocalPosition(local.position);
  o.setLocalRotation(local.rotation);
  o.setLocalScale(local.scale);
}

struct ChainCase {
  const char* name;
  Pose parent, child;
  Pose world;  // the child's expected world pose
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

// Fields left out of a row default to position 0, rotation 0, scale 1. The parent scales the
// child's position, then turns it, then moves it: in the row with all three, (1, 0, -1) becomes
// (2, 0, -1), then (0, 2, -1), then (1, 3, -1), while the rotations add up to 120.
const ChainCase kChainCases[] = {
    {"no parent transform", {}, {{1, 2, 3}, 15, {2, 2, 1}}, {{1, 2, 3}, 15, {2, 2, 1}}},
    {"moved parent", {{1, 2, 3}}, {{1, 0, 0}}, {{2, 2, 3}}},
    {"turned parent", {{}, 90}, {{1, 0, 0}, 10}, {{0, 1, 0}, 100}},
    {"scaled parent", {{}, 0, {2, 3, 4}}, {{1, 1, 1}, 0, {0.5f, 1, 1}}, {{2, 3, 4}, 0, {1, 3, 4}}},
    {"moved, turned and scaled parent", {{1, 1, 0}, 90, {2, 2, 1}}, {{1, 0, -1}, 30}, {{1, 3, -1}, 120, {2, 2, 1}}},
    {"mirrored parent", {{}, 0, {-1, 1, 1}}, {{2, 1, 0}}, {{-2, 1, 0}, 0, {-1, 1, 1}}},
};

class Chain : public CoreTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Chain, WorldPoseComesThroughTheParent) {
  const ChainCase& c = GetParam();
  eng::Object& parent = world.create("Parent");
  eng::Object& child = world.create("Child", &parent);
  place(parent, c.parent);
  place(child, c.child);
  expectNear(child.position(), c.world.position, "position");
  EXPECT_NEAR(child.rotation(), c.world.rotation, 1e-4);
  expectNear(child.lossyScale(), c.world.scale, "scale");
  expectNear(child.localPosition(), c.child.position, "local position unchanged");
}

// Runs the same rows backwards. The parent must be placed first, as the local pose is worked out
// against it. The child's scale stays at 1, because it has no part in the child's own position or
// rotation.
TEST_P(Chain, SettingTheWorldPoseWritesTheMatchingLocalPose) {
  const ChainCase& c = GetParam();
  eng::Object& parent = world.create("Parent");
  eng::Object& child = world.create("Child", &parent);
  place(parent, c.parent);
  child.setPosition(c.world.position);
  child.setRotation(c.world.rotation);
  expectNear(child.localPosition(), c.child.position, "local position");
  EXPECT_NEAR(child.localRotation(), c.child.rotation, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Core, Chain, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(CoreTest, ThreeLevelsCompose) {
  eng::Object& a = world.create("A");
  eng::Object& b = world.create("B", &a);
  eng::Object& c = world.create("C", &b);
  place(a, {{10, 0, 0}, 90});
  place(b, {{0, 2, 0}, 90});  // world (8, 0), facing 180
  // B faces 180 degrees, so C's offset (1, 0) points to (-1, 0) and takes it from 8 to 7.
  place(c, {{1, 0, 0}});
  expectNear(c.position(), {7, 0, 0}, "position");
  EXPECT_NEAR(c.rotation(), 180, 1e-4);
  expectNear(c.toLocal(c.toWorld({0.5f, -2, 3})), {0.5f, -2, 3}, "round trip");
}

// World poses are kept between reads: a change anywhere above an object must
// reach it, however deep, whichever of the chain was read last, and also
// when a reparenting moves the whole branch.
TEST_F(CoreTest, AChangeAboveReachesEveryDescendantAlreadyRead) {
  eng::Object& a = world.create("A");
  eng::Object& b = world.create("B", &a);
  eng::Object& c = world.create("C", &b);
  eng::Object& d = world.create("D", &c);
  place(d, {{1, 0, 0}});
  expectNear(d.position(), {1, 0, 0}, "first read");
  uint64_t version = d.poseVersion();

  a.setLocalPosition({5, 0, 0});  // D stale, read nothing in between
  b.setLocalRotation(90);         // the walk stops at stale C and D: still reaches them
  expectNear(d.position(), {5, 1, 0}, "after changes two and three levels up");
  EXPECT_NE(d.poseVersion(), version);

  expectNear(b.position(), {5, 0, 0}, "B read alone");
  // C sits at B's origin, so doubling its scale doubles D's offset to (2, 0, 0), which B's 90
  // degrees turn into (0, 2, 0).
  c.setLocalScale({2, 2, 1});
  expectNear(d.position(), {5, 2, 0}, "after a change right above, the rest read before");
  EXPECT_EQ(d.lossyScale().x, 2);

  eng::Object& e = world.create("E");
  e.setLocalPosition({0, -10, 0});
  // Passing false keeps C's local pose, its scale of 2 included, and B's turn no longer counts: D
  // lands 2 along x from E.
  c.setParent(&e, false);
  expectNear(d.position(), {2, -10, 0}, "its branch under a new parent");
  version = d.poseVersion();
  a.setLocalPosition({0, 0, 0});
  expectNear(d.position(), {2, -10, 0}, "its old root no longer moves it");
  EXPECT_EQ(d.poseVersion(), version);
}

struct ReparentCase {
  const char* name;
  Pose child;      // its world pose, as a root
  Pose newParent;  // the parent's world pose
};
void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }

// The row with unequal parent scales leaves both objects unturned, since a turned child would be
// sheared, which no scale per axis can express. Its local position becomes (3/4, 4/0.5, 1/2) =
// (0.75, 8, 0.5) and its local scale (0.5, 4, 1).
const ReparentCase kReparentCases[] = {
    {"onto a moved parent", {{3, 4, 1}, 20, {1, 2, 1}}, {{1, 1, 0}}},
    {"onto a turned parent", {{3, 4, 1}, 20}, {{-2, 0, 0}, -45}},
    {"onto a scaled parent", {{3, 4, 1}, 0, {2, 2, 2}}, {{0, 0, 0}, 0, {4, 0.5f, 2}}},
    {"onto a moved, turned, uniformly scaled parent", {{-1, 6, 2}, 200, {3, 3, 1}}, {{5, -5, 1}, 135, {1.5f, 1.5f, 1}}},
};

class Reparent : public CoreTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparent, KeepsTheWorldPoseAndBackAgain) {
  const ReparentCase& c = GetParam();
  eng::Object& parent = world.create("Parent");
  place(parent, c.newParent);
  eng::Object& child = world.create("Child");
  place(child, c.child);

  child.setParent(&parent);
  EXPECT_EQ(child.parent(), &parent);
  ASSERT_EQ(parent.children().size(), 1u);
  expectNear(child.position(), c.child.position, "position under the parent");
  EXPECT_NEAR(child.rotation(), c.child.rotation, 1e-4);
  expectNear(child.lossyScale(), c.child.scale, "scale under the parent");

  // For a root the local pose is the world pose, so the local getters must give the starting
  // numbers. In the last row that means a rotation of 200, not the equivalent -160.
  child.setParent(nullptr);
  EXPECT_TRUE(parent.children().empty());
  expectNear(child.localPosition(), c.child.position, "position as a root again");
  EXPECT_NEAR(child.localRotation(), c.child.rotation, 1e-4);
  expectNear(child.localScale(), c.child.scale, "scale as a root again");
}

TEST_P(Reparent, WithoutKeepingTheWorldPoseTheLocalPoseStays) {
  const ReparentCase& c = GetParam();
  eng::Object& parent = world.create("Parent");
  place(parent, c.newParent);
  eng::Object& child = world.create("Child");
  place(child, c.child);
  child.setParent(&parent, false);
  expectNear(child.localPosition(), c.child.position, "local position");
  EXPECT_NEAR(child.localRotation(), c.child.rotation, 1e-4);
  expectNear(child.localScale(), c.child.scale, "local scale");
}

INSTANTIATE_TEST_SUITE_P(Core, Reparent, ::testing::ValuesIn(kReparentCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(CoreTest, ReparentingUnderItsOwnDescendantIsRefused) {
  eng::Object& a = world.create("A");
  eng::Object& b = world.create("B", &a);
  // Accepting this would close a loop of parents with no root to work poses out from, so both
  // links must stay as they were.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(CoreTest, ReparentingUnderAnInactiveParentDisablesTheComponents) {
  eng::Object& hidden = world.create("Hidden");
  hidden.setActive(false);
  Probe* p = probeOn("P");
  // Drops the lines gathered during setup, so the last check sees only what the re-parenting
  // caused.
  take();
  p->object().setParent(&hidden);
  EXPECT_FALSE(p->object().active());
  EXPECT_EQ(take(), (Lines{"P.onDisable"}));
}

}  // namespace
}  // namespace core_test
