// Timed sequences: each kind of wait against the time scale, and their end
// with the component that owns them.
#include <algorithm>
#include <optional>

#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

// Starts coroutines on a probe, runs the world frame by frame and compares the notes they leave
// with the frame in which each should resume. The notes go to one shared log that take() empties,
// so a take() before a step keeps earlier notes out of the comparison. The table drives one wait
// per case; the later tests cover order within a frame, a steady beat, and what becomes of a
// sequence when its owner goes.
eng::Sequence waitThenNote(eng::Wait wait) {
  co_await eng::Sequence::Awaiter{wait};
  note("resumed");
}

struct WaitCase {
  const char* name;
  eng::Wait wait;
  float timeScale;
  std::optional<int> resumesInFrame;  // none: still waiting after 120 frames
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

using K = eng::Wait::Kind;
// With 60 frames to the second, 0.5 s is 30 frames at normal speed and 60 at half speed. Real
// seconds and frame waits give the same count whatever the scale.
const WaitCase kWaitCases[] = {
    {"game seconds at normal speed", {K::GameSeconds, 0.5}, 1, 30},
    {"game seconds at half speed", {K::GameSeconds, 0.5}, 0.5f, 60},
    {"game seconds while game time is stopped", {K::GameSeconds, 0.5}, 0, std::nullopt},
    {"real seconds while game time is stopped", {K::RealSeconds, 0.5}, 0, 30},
    {"real seconds at double speed", {K::RealSeconds, 0.5}, 2, 30},
    {"one frame while game time is stopped", {K::Frame, 0}, 0, 1},
    {"one frame at normal speed", {K::Frame, 0}, 1, 1},
};

class Waits : public CoreTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, ResumeWhenTheirTimeHasCome) {
  Probe* p = probeOn("P");
  frames(1);
  world.setTimeScale(GetParam().timeScale);
  p->startSequence(waitThenNote(GetParam().wait));
  std::optional<int> resumedIn;
  for (int f = 1; f <= 120 && !resumedIn; ++f) {
    take();
    frames(1);
    for (auto& line : take())
      if (line == "resumed") resumedIn = f;
  }
  EXPECT_EQ(resumedIn, GetParam().resumesInFrame);
}

INSTANTIATE_TEST_SUITE_P(Core, Waits, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return caseName(info.param.name); });

eng::Sequence noteEachFrame(int count) {
  for (int i = 1; i <= count; ++i) {
    note("step " + std::to_string(i));
    co_await eng::nextFrame();
  }
}

TEST_F(CoreTest, ASequenceRunsAtOnceUpToItsFirstWaitThenOneStepAFrame) {
  Probe* p = probeOn("P");
  frames(1);
  take();
  p->startSequence(noteEachFrame(3));
  EXPECT_EQ(take(), (Lines{"step 1"}));
  frames(1);
  EXPECT_EQ(take(), (Lines{"P.update", "step 2"}));
  frames(3);
  // Step 3 is followed by one more wait, so the second frame merely lets the coroutine run off its
  // end and the third finds nothing to resume.
  EXPECT_EQ(take(), (Lines{"P.update", "step 3", "P.update", "P.update"}));
}

eng::Sequence tickEveryTenth() {
  for (;;) {
    co_await eng::waitSeconds(0.1);
    note("tick");
  }
}

TEST_F(CoreTest, ALoopingSequenceKeepsItsBeat) {
  Probe* p = probeOn("P");
  p->startSequence(tickEveryTenth());
  frames(60);
  int ticks = 0;
  for (auto& line : take()) ticks += line == "tick";
  // Each wait is 6 frames, so ticks fall in frames 6, 12 and so on to 60. Losing one frame per
  // wait would leave 8.
  EXPECT_EQ(ticks, 10);
}

struct NotesWhenFreed {
  ~NotesWhenFreed() { note("sequence freed"); }
};

eng::Sequence holdsAGuard() {
  // The loop never returns, so this local is destroyed only when the suspended coroutine's frame
  // is.
  NotesWhenFreed guard;
  for (;;) {
    co_await eng::nextFrame();
    note("sequence step");
  }
}

TEST_F(CoreTest, ASequenceEndsWithItsComponent) {
  Probe* p = probeOn("P");
  p->startSequence(holdsAGuard());
  frames(2);
  take();
  p->destroy();
  frames(3);
  Lines lines = take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "sequence step"), 0) << "resumed after its owner was destroyed";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "sequence freed"), 1) << "its frame must be freed with its owner";
}

TEST_F(CoreTest, ASequenceStartedByASequenceWaitsItsOwnTurn) {
  Probe* p = probeOn("P");
  // The owner is a parameter, not a capture: a reference parameter stays in the coroutine's frame,
  // while captures would live in the lambda object.
  auto outer = [](Probe& owner) -> eng::Sequence {
    co_await eng::nextFrame();
    note("outer");
    owner.startSequence(noteEachFrame(2));
  };
  p->startSequence(outer(*p));
  frames(1);
  EXPECT_EQ(take(), (Lines{"P.awake", "P.onEnable", "P.start", "P.update", "outer", "step 1"}));
  frames(1);
  EXPECT_EQ(take(), (Lines{"P.update", "step 2"}));
}

}  // namespace
}  // namespace core_test
