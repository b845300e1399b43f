#pragma once
// Console output as usual, plus a closing table of Box2D time over ours for
// each scene size.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

// The two benchmarks compared, each taking the box count as its argument.
inline constexpr char kOursBenchmark[] = "contacts/ours";
inline constexpr char kBox2dBenchmark[] = "contacts/box2d";

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void printRatios() const;

 private:
  struct Times {
    double ours = 0, box2d = 0;  // mean CPU time per step, microseconds
    int oursRuns = 0, box2dRuns = 0;
  };
  std::map<int, Times> bySize_;
};

}  // namespace bench
