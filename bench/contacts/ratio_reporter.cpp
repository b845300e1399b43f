/*
 * Files each run's CPU time under its scene size and repetition while passing all runs on to the
 * console, then pairs the two sides when printRatios() is called, which has to come after the
 * runs.
 */
#include "bench/contacts/ratio_reporter.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/math/median.hpp"

namespace bench {
namespace {

// The multipliers are units per second: 2 ms becomes 2 * 1e6 / 1e3 = 2000.
double cpuMicroseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
         benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Aggregates and failed runs stay out of the table but are still printed below.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    int size = 0, repetition = 0;
    std::sscanf(run.run_name.args.c_str(), "boxes:%d/rep:%d", &size, &repetition);
    Times& times = bySize_[size][repetition];
    const std::string& name = run.run_name.function_name;
    if (name == kOursBenchmark) times.ours = cpuMicroseconds(run);
    if (name == kBox2dBenchmark) times.box2d = cpuMicroseconds(run);
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::printRatios() const {
  std::printf("\n%8s %6s %16s %16s %18s %16s\n", "boxes", "reps", "ours us/step", "box2d us/step", "box2d/ours median",
              "lowest, highest");
  for (const auto& [size, repetitions] : bySize_) {
    std::vector<double> ours, box2d, ratios;
    for (const auto& [repetition, times] : repetitions) {
      // Zero means that side has no recorded time, so the repetition cannot form a ratio.
      if (times.ours <= 0 || times.box2d <= 0) continue;
      ours.push_back(times.ours);
      box2d.push_back(times.box2d);
      ratios.push_back(times.box2d / times.ours);
    }
    if (ratios.empty()) continue;
    auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    // The median ratio is taken over the pairs, so it can differ from the quotient of the two
    // medians beside it.
    std::printf("%8d %6zu %16.2f %16.2f %18.2f %8.2f, %5.2f\n", size, ratios.size(), eng::medianOf(ours),
                eng::medianOf(box2d), eng::medianOf(ratios), *low, *high);
  }
}

}  // namespace bench
