// The pacer on a clock of its own: time passes only when the pacer sleeps
// or yields and when a frame "works", so every figure is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backends/common/frame_pacer.hpp"

namespace {

constexpr double kPeriod = 1.0 / 60;

// A sleep wakes `oversleep` late, as SDL_Delay and the kernel's timers do.
class FakeClock final : public eng::PacerClock {
 public:
  explicit FakeClock(double oversleep = 0) : oversleep_(oversleep) {}
  double now() override { return t; }
  void sleep(double seconds) override {
    t += seconds + oversleep_;
    slept += seconds;
  }
  void yield() override {
    t += 10e-6;
    ++yields;
  }
  double t = 100;
  double slept = 0;
  int yields = 0;

 private:
  double oversleep_;
};

// Runs frames that each work for the given seconds, then wait for their
// deadline; returns the time each frame was let through (its present).
std::vector<double> presents(eng::FramePacer& pacer, FakeClock& clock, const std::vector<double>& work) {
  std::vector<double> at;
  for (double w : work) {
    clock.t += w;
    pacer.waitForDeadline();
    at.push_back(clock.t);
  }
  return at;
}

TEST(FramePacer, PresentsOnDeadlinesOnePeriodApartWhateverEachFrameWorks) {
  struct Case {
    const char* name;
    double oversleep;
  };
  for (Case c :
       {Case{"exact sleeps", 0}, Case{"sleeps a millisecond late", 0.001}, Case{"sleeps 1.9 ms late", 0.0019}}) {
    SCOPED_TRACE(c.name);
    FakeClock clock(c.oversleep);
    eng::FramePacer pacer(clock, kPeriod);
    std::vector<double> work;
    for (int i = 0; i < 600; ++i) work.push_back(0.001 * (i % 13));  // 0 to 12 ms
    std::vector<double> at = presents(pacer, clock, work);
    for (size_t i = 1; i < at.size(); ++i) {
      double interval = at[i] - at[i - 1];
      ASSERT_NEAR(interval, kPeriod, 20e-6) << "frame " << i;
    }
    // No drift: the last frame is where 599 whole periods put it.
    EXPECT_NEAR(at.back() - at.front(), 599 * kPeriod, 20e-6);
  }
}

TEST(FramePacer, SleepsMostOfTheWaitAndWaitsOutOnlyTheLastStretch) {
  FakeClock clock;
  eng::FramePacer pacer(clock, kPeriod);
  presents(pacer, clock, std::vector<double>(60, 0.002));
  // 59 waits of about 14.7 ms, each slept but its last 2 ms (give or take
  // a yield's overshoot of the deadline before).
  EXPECT_NEAR(clock.slept, 59 * (kPeriod - 0.002 - eng::FramePacer::kPreciseWait), 59 * 10e-6);
  EXPECT_LE(clock.yields, 59 * int(eng::FramePacer::kPreciseWait / 10e-6 + 2));
}

TEST(FramePacer, AFrameLateByLessThanAPeriodIsCaughtUpByTheNext) {
  FakeClock clock;
  eng::FramePacer pacer(clock, kPeriod);
  std::vector<double> at = presents(pacer, clock, {0, 0.002, 0.025, 0.002, 0.002});
  EXPECT_NEAR(at[2] - at[1], 0.025, 1e-9);         // late: let through at once
  EXPECT_NEAR(at[3] - at[0], 3 * kPeriod, 20e-6);  // and back on the old beat
  EXPECT_FALSE(pacer.resynced());
}

TEST(FramePacer, AfterAStallItStartsAfreshInsteadOfRushingFramesToCatchUp) {
  FakeClock clock;
  eng::FramePacer pacer(clock, kPeriod);
  std::vector<double> at = presents(pacer, clock, {0, 0.001, 0.200, 0.001, 0.001, 0.001});
  EXPECT_NEAR(at[2] - at[1], 0.200, 1e-9);
  EXPECT_FALSE(pacer.resynced());  // the frames after the stall keep its new beat
  for (size_t i = 3; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], kPeriod, 20e-6) << "frame " << i;
}

TEST(FramePacer, SaysWhenAFrameWasMoreThanAPeriodLate) {
  FakeClock clock;
  eng::FramePacer pacer(clock, kPeriod);
  presents(pacer, clock, {0, 0.001});
  clock.t += 0.050;
  pacer.waitForDeadline();
  EXPECT_TRUE(pacer.resynced());
  clock.t += 0.001;
  pacer.waitForDeadline();
  EXPECT_FALSE(pacer.resynced());
}

}  // namespace
