#include "bench/contacts/ratio_reporter.hpp"

#include <cstdio>

namespace bench {
namespace {

double cpuMicroseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
         benchmark::GetTimeUnitMultiplier(run.time_unit);
}

void addMean(double& mean, int& count, double value) {
  mean = (mean * count + value) / (count + 1);
  ++count;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    Times& times = bySize_[std::stoi(run.run_name.args)];
    const std::string& name = run.run_name.function_name;
    if (name == kOursBenchmark) addMean(times.ours, times.oursRuns, cpuMicroseconds(run));
    if (name == kBox2dBenchmark) addMean(times.box2d, times.box2dRuns, cpuMicroseconds(run));
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::printRatios() const {
  std::printf("\n%8s %16s %16s %12s\n", "boxes", "ours us/step", "box2d us/step", "box2d/ours");
  for (const auto& [size, times] : bySize_) {
    if (times.oursRuns == 0 || times.box2dRuns == 0) continue;
    std::printf("%8d %16.2f %16.2f %12.2f\n", size, times.ours, times.box2d,
                times.box2d / times.ours);
  }
}

}  // namespace bench
