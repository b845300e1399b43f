// Trigger contacts for crowds of moving boxes: our tracker against Box2D
// sensors on the very same boxes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "bench/contacts/box2d_sensor_contacts.hpp"
#include "bench/contacts/moving_scene.hpp"
#include "bench/contacts/ratio_reporter.hpp"
#include "engine/physics/contact_tracker.hpp"

namespace bench {
namespace {

using Contact = eng::physics::ContactTracker::Contact;

constexpr float kNeighbours = 3;
constexpr uint32_t kSeed = 2024;
constexpr int kSizes[] = {50, 500, 5000};
// Lets both sides create their contacts before timing starts.
constexpr size_t kWarmUpSteps = 10;
constexpr size_t kAgreementSteps = 200;
// Each repetition times both sides back to back, the first alternating, so
// that the machine's load falls on both alike; the ratio is the median.
constexpr int kRepetitions = 7;
constexpr double kSecondsEach = 0.2;

const MovingScene& sceneOf(int boxCount) {
  static std::map<int, std::unique_ptr<MovingScene>> scenes;
  auto& scene = scenes[boxCount];
  if (!scene) scene = std::make_unique<MovingScene>(boxCount, kNeighbours, kSeed);
  return *scene;
}

template <typename Contacts>
void runSteps(benchmark::State& state, Contacts& contacts, const MovingScene& scene) {
  size_t step = 0;
  for (; step < kWarmUpSteps; ++step) contacts.step(scene.frame(step));
  double contactCount = 0;
  for (auto _ : state) {
    const std::vector<Contact>& found = contacts.step(scene.frame(step++));
    benchmark::DoNotOptimize(found.data());
    contactCount += found.size();
  }
  // Each contact is a pair, so a box touches twice as many others on average.
  state.counters["touching_per_box"] = 2 * contactCount / double(state.iterations()) / scene.boxCount();
}

void oursBenchmark(benchmark::State& state) {
  const MovingScene& scene = sceneOf(int(state.range(0)));
  eng::physics::ContactTracker tracker;
  runSteps(state, tracker, scene);
}

void box2dBenchmark(benchmark::State& state) {
  const MovingScene& scene = sceneOf(int(state.range(0)));
  Box2dSensorContacts sensors(scene.frame(0));
  runSteps(state, sensors, scene);
}

// Each pair found, and whether it began.
std::map<std::pair<uint32_t, uint32_t>, bool> pairsOf(const std::vector<Contact>& contacts) {
  std::map<std::pair<uint32_t, uint32_t>, bool> pairs;
  for (const Contact& c : contacts) pairs[{c.a, c.b}] = c.began;
  return pairs;
}

// Both sides should find nearly the same contacts, or the timings compare
// different work. They can differ a little: Box2D pads polygons with a thin
// skin, so it also reports boxes a hair apart, and it may take a step to
// notice a pair it had not seen close before. Of the pairs both found, the
// last column counts those that one side called new and the other lasting.
void printAgreement(int boxCount) {
  const MovingScene& scene = sceneOf(boxCount);
  eng::physics::ContactTracker tracker;
  Box2dSensorContacts sensors(scene.frame(0));
  size_t both = 0, onlyOurs = 0, onlyBox2d = 0, beganDiffers = 0;
  for (size_t step = 0; step < kAgreementSteps; ++step) {
    auto ours = pairsOf(tracker.step(scene.frame(step)));
    auto box2d = pairsOf(sensors.step(scene.frame(step)));
    for (const auto& [pair, began] : ours) {
      auto theirs = box2d.find(pair);
      (theirs != box2d.end() ? both : onlyOurs) += 1;
      beganDiffers += theirs != box2d.end() && theirs->second != began;
    }
    for (const auto& [pair, began] : box2d) onlyBox2d += !ours.contains(pair);
  }
  std::printf("%8d %12zu %12zu %12zu %14zu\n", boxCount, both, onlyOurs, onlyBox2d, beganDiffers);
}

void registerBenchmarks() {
  auto add = [](const char* name, void (*run)(benchmark::State&), int size, int repetition) {
    benchmark::RegisterBenchmark(name, run)
        ->Args({size, repetition})
        ->ArgNames({"boxes", "rep"})
        ->MinTime(kSecondsEach)
        ->Unit(benchmark::kMicrosecond);
  };
  for (int repetition = 0; repetition < kRepetitions; ++repetition) {
    for (int size : kSizes) {
      bool oursFirst = repetition % 2 == 0;
      add(oursFirst ? kOursBenchmark : kBox2dBenchmark, oursFirst ? oursBenchmark : box2dBenchmark, size, repetition);
      add(oursFirst ? kBox2dBenchmark : kOursBenchmark, oursFirst ? box2dBenchmark : oursBenchmark, size, repetition);
    }
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::registerBenchmarks();
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  std::printf("\nContact pairs found over %zu steps\n%8s %12s %12s %12s %14s\n", bench::kAgreementSteps, "boxes",
              "by both", "only ours", "only box2d", "began differs");
  for (int size : bench::kSizes) bench::printAgreement(size);
  benchmark::Shutdown();
  return 0;
}
