#pragma once
// Console output as usual, plus a closing table for each scene size: the
// median time of each side and the median of the ratios of Box2D's time over
// ours, each ratio taken from one repetition's back-to-back runs.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The two benchmarks compared, each taking the box count and the repetition
// as its arguments.
inline constexpr char kOursBenchmark[] = "contacts/ours";
inline constexpr char kBox2dBenchmark[] = "contacts/box2d";

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void printRatios() const;

 private:
  struct Times {
    double ours = 0, box2d = 0;  // CPU time per step, microseconds
  };
  std::map<int, std::map<int, Times>> bySize_;  // by size, then repetition
};

}  // namespace bench
