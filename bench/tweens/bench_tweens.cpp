// One frame of 10,000 running position tweens, ours against tweeny doing the
// same eased interpolation of the same values. Prints tweeny time / ours,
// and what the step's quick way for tweens playing on is worth: the time of
// a tweener that asks playheadAt() on every step / ours.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/tween/tweener.hpp"

namespace {

using eng::Vec3;
namespace tw = eng::tween;

constexpr int kTweens = 10000;
// tweeny counts time in 16-bit ticks; a tick of 1/1024 s keeps our float
// steps and durations exact, so both libraries sit at the same progress.
constexpr int kTicks = 60000;
constexpr float kTick = 1.f / 1024;
constexpr float kDuration = kTicks * kTick;
constexpr int kCheckTicks = 2000;

Vec3 startOf(int i) {
  int row = i / 100;
  return {static_cast<float>(i % 100), static_cast<float>(row), 0};
}
Vec3 endOf(int i) { return startOf(i) + Vec3{5, -3, static_cast<float>(i % 7)}; }

// The scene as a plain array indexed by object id.
class ArrayAccess : public tw::Access {
 public:
  ArrayAccess() : positions(kTweens) {
    for (int i = 0; i < kTweens; ++i) positions[i] = startOf(i);
  }
  bool read(uint32_t target, tw::Property, Vec3& out) override {
    out = positions[target];
    return true;
  }
  bool write(uint32_t target, tw::Property, const Vec3& value) override {
    positions[target] = value;
    return true;
  }

  std::vector<Vec3> positions;
};

// Endless restarts stand in for tweeny's rewind, at the same moment.
void startOurs(tw::Tweener& tweener) {
  for (int i = 0; i < kTweens; ++i) tweener.move(i, endOf(i), kDuration).via(tw::Ease::InOutQuad).loops(tw::kEndless);
}

using Tweeny = decltype(tweeny::from(0.f, 0.f, 0.f));

std::vector<Tweeny> startTweeny() {
  std::vector<Tweeny> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    const Vec3 a = startOf(i), b = endOf(i);
    tweens.push_back(tweeny::from(a.x, a.y, a.z).to(b.x, b.y, b.z).during(kTicks).via(tweeny::easing::quadraticInOut));
  }
  return tweens;
}

void stepTweeny(std::vector<Tweeny>& tweens, std::vector<Vec3>& positions) {
  for (int i = 0; i < kTweens; ++i) {
    const auto& v = tweens[i].step(1);
    positions[i] = {v[0], v[1], v[2]};
  }
}

void stepOurs(benchmark::State& state, tw::Tweener::Playheads playheads) {
  ArrayAccess world;
  tw::Tweener tweener(world, playheads);
  startOurs(tweener);
  for (auto _ : state) {
    tweener.step(kTick);
    benchmark::DoNotOptimize(world.positions.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_SpotlessStep(benchmark::State& state) { stepOurs(state, tw::Tweener::Playheads::Kept); }
BENCHMARK(BM_SpotlessStep);

void BM_SpotlessStepAskingEveryStep(benchmark::State& state) {
  stepOurs(state, tw::Tweener::Playheads::AskedEveryStep);
}
BENCHMARK(BM_SpotlessStepAskingEveryStep);

void BM_TweenyStep(benchmark::State& state) {
  std::vector<Vec3> positions(kTweens);
  std::vector<Tweeny> tweens = startTweeny();
  int ticks = 0;
  for (auto _ : state) {
    if (++ticks == kTicks) {
      state.PauseTiming();
      for (Tweeny& t : tweens) t.seek(0.f);
      ticks = 0;
      state.ResumeTiming();
    }
    stepTweeny(tweens, positions);
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenyStep);

// Guards the comparison: after the same number of ticks both libraries must
// hold the same positions, or they are not doing the same work.
float largestDifferenceAfter(int ticks) {
  ArrayAccess world;
  tw::Tweener tweener(world);
  startOurs(tweener);
  std::vector<Vec3> theirs(kTweens);
  std::vector<Tweeny> tweens = startTweeny();
  float largest = 0;
  for (int t = 0; t < ticks; ++t) {
    tweener.step(kTick);
    stepTweeny(tweens, theirs);
  }
  for (int i = 0; i < kTweens; ++i) {
    const Vec3 d = world.positions[i] - theirs[i];
    largest = std::max({largest, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
  }
  return largest;
}

class TimeKeeper : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) realTime_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double realTime(const std::string& name) const {
    auto it = realTime_.find(name);
    return it == realTime_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> realTime_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("largest position difference after %d ticks: %g\n", kCheckTicks, largestDifferenceAfter(kCheckTicks));
  TimeKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ours = reporter.realTime("BM_SpotlessStep");
  const double theirs = reporter.realTime("BM_TweenyStep");
  const double askingEveryStep = reporter.realTime("BM_SpotlessStepAskingEveryStep");
  if (ours > 0 && theirs > 0) std::printf("step of %d tweens, tweeny time / ours: %.2f\n", kTweens, theirs / ours);
  if (ours > 0 && askingEveryStep > 0)
    std::printf("step of %d tweens, asking the playhead every step / ours: %.2f\n", kTweens, askingEveryStep / ours);
  benchmark::Shutdown();
  return 0;
}
