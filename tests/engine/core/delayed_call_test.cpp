// Delayed calls by name: never inside their caller, due by game time, in
// order of due time, and dropped with their component.
#include <functional>

#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

TEST_F(CoreTest, AZeroDelayCallRunsAfterTheCallerReturnsInTheSameFrame) {
  Probe* p = probeOn("P");
  frames(1);
  p->whenUpdated = [](Probe& self) {
    self.invoke("Ping", 0);
    note("update returns");
  };
  take();
  frames(1);
  EXPECT_EQ(take(), (Lines{"P.update", "update returns", "P.Ping"}));
}

TEST_F(CoreTest, ACallScheduledByADelayedCallWaitsForALaterPass) {
  Probe* p = probeOn("P");
  frames(1);
  p->invoke("Chain", 0);  // Chain schedules Ping with no delay
  take();
  frames(1);
  EXPECT_EQ(take(), (Lines{"P.update", "P.Chain"}));
  frames(1);
  EXPECT_EQ(take(), (Lines{"P.update", "P.Ping"}));
}

TEST_F(CoreTest, ACallRunsInTheFirstFrameWhoseGameTimeReachesItsDelay) {
  Probe* p = probeOn("P");
  p->invoke("Ping", 0.5);
  int ranAt = 0;
  for (int f = 1; f <= 40 && ranAt == 0; ++f) {
    take();
    frames(1);
    for (auto& line : take())
      if (line == "P.Ping") ranAt = f;
  }
  EXPECT_EQ(ranAt, 30) << "0.5 s is exactly 30 frames of 1/60 s";
}

TEST_F(CoreTest, CallsDueInOneFrameRunInOrderOfDueTimeThenOfScheduling) {
  Probe* p = probeOn("P");
  p->invoke("Take", 0.3, 3);
  p->invoke("Take", 0.1, 1);
  p->invoke("Take", 0.2, 2);
  p->invoke("Take", 0.1, 11);
  world.frame(0.5);  // one long frame makes all four due at once
  Lines calls;
  for (auto& line : take())
    if (line.starts_with("P.Take")) calls.push_back(line);
  EXPECT_EQ(calls, (Lines{"P.Take 1", "P.Take 11", "P.Take 2", "P.Take 3"}));
}

TEST_F(CoreTest, ACallIsDroppedWhenItsComponentIsDestroyedFirst) {
  Probe* doomed = probeOn("Doomed");
  Probe* other = probeOn("Other");
  doomed->invoke("Ping", 0.1);
  other->invoke("Ping", 0.1);
  doomed->destroy();
  frames(10);
  Lines pings;
  for (auto& line : take())
    if (line.ends_with(".Ping")) pings.push_back(line);
  EXPECT_EQ(pings, (Lines{"Other.Ping"}));
}

TEST_F(CoreTest, ACallIsDroppedWhenItsObjectIsDestroyedOnTheSameFrame) {
  Probe* p = probeOn("P");
  Probe* killer = probeOn("Killer");
  frames(1);
  p->invoke("Ping", 0);
  killer->whenUpdated = [p](Probe&) { p->object().destroy(); };
  take();
  frames(1);
  for (auto& line : take()) EXPECT_NE(line, "P.Ping");
}

TEST_F(CoreTest, ACallWaitsWhileGameTimeIsStopped) {
  Probe* p = probeOn("P");
  p->invoke("Ping", 0.1);
  world.setTimeScale(0);
  frames(60);
  for (auto& line : take()) EXPECT_NE(line, "P.Ping");
  world.setTimeScale(1);
  frames(6);
  int pings = 0;
  for (auto& line : take()) pings += line == "P.Ping";
  EXPECT_EQ(pings, 1);
}

TEST_F(CoreTest, AnUnknownOperationIsRefusedWithAnErrorNamingIt) {
  Probe* p = probeOn("P");
  EXPECT_FALSE(world.invoke(*p, "Pong", 0));
  EXPECT_FALSE(world.call(*p, "Pong"));
  ASSERT_EQ(errors.size(), 2u);
  for (auto& e : errors) {
    EXPECT_NE(e.find("Pong"), std::string::npos) << e;
    EXPECT_NE(e.find("\"P\""), std::string::npos) << e;
  }
}

TEST_F(CoreTest, CallByNamePassesItsArgumentAndRunsAtOnce) {
  Probe* p = probeOn("P");
  take();
  EXPECT_TRUE(world.call(*p, "Take", 7));
  EXPECT_EQ(take(), (Lines{"P.Take 7"}));
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

// What a component leaves behind when it goes: a call by name, a call by
// member, a tween completion, each with the owner alive or destroyed first.
struct OwnedCase {
  const char* name;
  std::function<void(Probe&)> schedule;  // leaves something due in 0.1 s
  bool destroyOwner;
  Lines expected;
};
void PrintTo(const OwnedCase& c, std::ostream* os) { *os << c.name; }

void byName(Probe& p) { p.invoke("Take", 0.1, 7); }
void byMember(Probe& p) { p.invoke(&Probe::Take, 0.1, 7); }
void byTween(Probe& p) {
  p.tweens().moveX(p.object().id(), 1, 0.1f).onComplete([&p] { p.Take(7); });
}

const OwnedCase kOwnedCases[] = {
    {"a call by name runs", byName, false, {"P.Take 7"}},
    {"a call by name is dropped with its owner", byName, true, {}},
    {"a call by member runs", byMember, false, {"P.Take 7"}},
    {"a call by member is dropped with its owner", byMember, true, {}},
    {"a tween completion runs", byTween, false, {"P.Take 7"}},
    {"a tween completion is dropped with its owner", byTween, true, {}},
};

class OwnedWork : public CoreTest, public ::testing::WithParamInterface<OwnedCase> {};

TEST_P(OwnedWork, RunsOnlyWhileItsOwnerLives) {
  // The tween moves the owner's object, which outlives the component: only
  // the component's own end can keep the completion from running.
  eng::Object& owner = world.create("P");
  Probe* p = owner.add<Probe>();
  frames(1);
  GetParam().schedule(*p);
  if (GetParam().destroyOwner) p->destroy();
  take();
  frames(12);
  Lines takes;
  for (auto& line : take())
    if (line.starts_with("P.Take")) takes.push_back(line);
  EXPECT_EQ(takes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Core, OwnedWork, ::testing::ValuesIn(kOwnedCases),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace core_test
