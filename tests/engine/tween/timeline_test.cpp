/*
 * Feeds playheadAt a play time, a duration, a play count and a loop kind, and compares the
 * progress and the finished flag it returns with a table. No world or tweener is involved: one
 * parameterised test runs each row, and the suites group the rows by loop kind, with zero
 * durations on their own.
 */
#include "engine/tween/timeline.hpp"

#include <gtest/gtest.h>

namespace eng::tween {
namespace {

struct Case {
  double playTime;
  double duration;
  int plays;
  Loop loop;
  float progress;
  bool finished;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "t=" << c.playTime << " duration=" << c.duration << " plays=" << c.plays
      << (c.loop == Loop::PingPong ? " ping-pong" : " restart");
}

class PlayheadTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlayheadTest, LandsWhereTheLoopSays) {
  const Case& c = GetParam();
  const Playhead at = playheadAt(c.playTime, c.duration, c.plays, c.loop);
  EXPECT_NEAR(at.progress, c.progress, 1e-6);
  EXPECT_EQ(at.finished, c.finished);
}

// Being 1e-10 s short of the end counts as finished, 1e-6 s short does not: (2 - 1e-6) / 2 leaves
// progress at 1 - 5e-7.
INSTANTIATE_TEST_SUITE_P(SinglePlay, PlayheadTest,
                         ::testing::Values(Case{0, 2, 1, Loop::Restart, 0, false},
                                           Case{0.5, 2, 1, Loop::Restart, 0.25f, false},
                                           // Summed steps fall a hair short of the end and still finish.
                                           Case{2 - 1e-10, 2, 1, Loop::Restart, 1, true},
                                           Case{2 - 1e-6, 2, 1, Loop::Restart, 1 - 5e-7f, false},
                                           Case{3, 2, 1, Loop::Restart, 1, true}));

// A restarting tween ends on 1, not back on 0 where another play would begin.
INSTANTIATE_TEST_SUITE_P(Restart, PlayheadTest,
                         ::testing::Values(Case{1.4, 1, 3, Loop::Restart, 0.4f, false},  // time carries into play 2
                                           Case{2.75, 1, 3, Loop::Restart, 0.75f, false},
                                           Case{3 - 1e-10, 1, 3, Loop::Restart, 1, true},
                                           Case{1000.25, 1, kEndless, Loop::Restart, 0.25f, false}));

// Counting plays from 0, the odd ones run backwards: 1.25 s is 0.25 into play 1, so progress is 1
// - 0.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(PingPong, PlayheadTest,
                         ::testing::Values(Case{0.25, 1, 2, Loop::PingPong, 0.25f, false},
                                           Case{1.25, 1, 2, Loop::PingPong, 0.75f, false},  // on the way back
                                           Case{2, 1, 2, Loop::PingPong, 0, true},          // home again
                                           Case{3, 1, 3, Loop::PingPong, 1, true},          // odd count ends away
                                           Case{1001.25, 1, kEndless, Loop::PingPong, 0.75f, false},
                                           Case{1000.25, 1, kEndless, Loop::PingPong, 0.25f, false}));

// There is no duration to divide by. A finite tween is finished at time 0, resting where its last
// play ends; an endless one sits at 1 unfinished.
INSTANTIATE_TEST_SUITE_P(ZeroDuration, PlayheadTest,
                         ::testing::Values(Case{0, 0, 1, Loop::Restart, 1, true},
                                           Case{0, 0, 2, Loop::PingPong, 0, true},
                                           Case{0, 0, 3, Loop::PingPong, 1, true},
                                           Case{5, 0, kEndless, Loop::Restart, 1, false}));

}  // namespace
}  // namespace eng::tween
