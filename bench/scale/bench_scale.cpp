// The whole frame at scale: generated worlds of N objects (100, 1,000,
// 10,000, and 20,000 and 40,000 to show the growth) run through World::frame, not only the contact tracker, so that
// activity checks, transforms, contact dispatch, updates and tweens are all
// in what is measured. Three shapes of world:
//   sprites     animated sprites (a looping tween each), no colliders
//   apart       colliders that never touch, standing still
//   overlapping colliders moving each frame, about two contacts each, with
//               a listener on every one
//   turning     colliders at random places and angles, each turning at its
//               own pace (a spin animator), about three contacts each, with
//               a listener on every one: nothing here is upright
// The report ends with a table of CPU microseconds per frame, medians of
// three repetitions, and the same per object: a cost that grows linearly
// with N is flat there once the world is too big for the caches (past a few
// thousand objects). Frames are 1/60 s and physics steps 0.02 s, so five
// frames in six run a contact step and the sixth none: each row is the
// average over both kinds, and its counters say how many steps a frame ran,
// how many contact callbacks it heard, and how many heap allocations it
// made (none, once a steady world has warmed up).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/heap_count.hpp"
#include "engine/assets/engine_types.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/random.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"

namespace {

// Hears its contacts, as a level's rules object does.
class Listener : public eng::Component {
 public:
  static inline long heard = 0;  // by every listener
  int contacts = 0;

 protected:
  void onTriggerEnter(eng::BoxCollider&) override {
    ++contacts;
    ++heard;
  }
  void onTriggerStay(eng::BoxCollider&) override {
    ++contacts;
    ++heard;
  }
};

// Walks its object to and fro along a small diagonal, as a dragged tool
// moves: cheap arithmetic, so that the frame is what is measured.
class Wander : public eng::Component {
 public:
  eng::Vec3 home{};
  int tick = 0;

 protected:
  void start() override { home = object().position(); }
  void update() override {
    tick = (tick + 1) % 40;
    float d = 0.01f * float(tick < 20 ? tick : 40 - tick);  // 0 .. 0.2 .. 0
    object().setPosition({home.x + d, home.y + d, 0});
  }
};

// Objects in a generated world: the first three are the goal's rows.
const std::vector<int64_t> kSizes = {100, 1000, 10000, 20000, 40000};

enum class Shape { Sprites, Apart, Overlapping, Turning };
constexpr int kShapes = 4;
const char* nameOf(Shape s) {
  const char* names[kShapes] = {"sprites", "apart", "overlapping", "turning"};
  return names[int(s)];
}

// Two squares of side a at random places and angles overlap when their
// centres are closer than the shape of their Minkowski sum, whose mean area
// is 2a² + (4a)²/2π: at a density of c/that many boxes a unit area, each
// box touches about c others.
constexpr float kTurningSide = 0.6f;
constexpr double kTurningContacts = 3;
float turningAreaSide(int n) {
  double a = kTurningSide;
  double meanSumArea = 2 * a * a + 16 * a * a / (2 * 3.14159265358979);
  return float(std::sqrt(n * meanSumArea / kTurningContacts));
}

struct Generated {
  eng::World world;

  Generated(Shape shape, int n) {
    eng::registerEngineTypes();
    eng::Registry::global().add<Listener>("BenchListener");
    eng::Registry::global().add<Wander>("BenchWander");
    int side = int(std::ceil(std::sqrt(double(n))));
    eng::Random random{uint64_t(n)};
    float areaSide = turningAreaSide(n);
    for (int i = 0; i < n; ++i) {
      eng::Object& o = world.create(std::string("o").append(std::to_string(i)));
      float x = float(i % side), y = float(i / side);
      o.add<eng::Sprite>()->order = i % 7;
      if (shape == Shape::Sprites) {
        o.setPosition({x, y, 0});
        world.tweens().move(o.id(), {x + 0.5f, y, 0}, 0.5f).loops(eng::tween::kEndless, eng::tween::Loop::PingPong);
        continue;
      }
      auto* box = o.add<eng::BoxCollider>();
      if (shape == Shape::Turning) {
        o.setPosition({random.range(0.0f, areaSide), random.range(0.0f, areaSide), 0});
        o.setLocalRotation(random.range(0.0f, 360.0f));
        box->size = {kTurningSide, kTurningSide};
        o.add<Listener>();
        auto* spin = o.add<eng::Animator>();
        spin->motion = "spin";
        spin->speed = random.range(0.05f, 0.3f);  // turns a second
        continue;
      }
      if (shape == Shape::Apart) {
        o.setPosition({x * 2, y * 2, 0});
        box->size = {1, 1};
        continue;
      }
      // A spacing of 0.75 with boxes 1.05 wide overlaps the neighbours on a
      // row; rows 0.9 apart with boxes 0.8 high stay clear of each other:
      // about two contacts each (callbacks/frame says how many).
      o.setPosition({x * 0.75f, y * 0.9f, 0});
      box->size = {1.05f, 0.8f};
      o.add<Listener>();
      o.add<Wander>();
    }
    world.frame(1.0 / 60);  // everything starts
  }
};

std::map<std::pair<int, int>, double>& results() {
  static std::map<std::pair<int, int>, double> r;
  return r;
}

void Frame(benchmark::State& state) {
  auto shape = Shape(state.range(0));
  int n = int(state.range(1));
  Generated g(shape, n);
  for (int i = 0; i < 240; ++i) g.world.frame(1.0 / 60);  // buffers grown, pools filled
  double timeBefore = g.world.time().time;
  long heardBefore = Listener::heard;
  for (auto _ : state) g.world.frame(1.0 / 60);
  double frames = double(state.iterations());
  state.counters["steps/frame"] = (g.world.time().time - timeBefore) / eng::World::kFixedStep / frames;
  state.counters["callbacks/frame"] = double(Listener::heard - heardBefore) / frames;
  // Counted outside the timed loop, which the benchmark library allocates in.
  constexpr int kCountedFrames = 600;
  long allocationsBefore = bench::heapAllocations();
  for (int i = 0; i < kCountedFrames; ++i) g.world.frame(1.0 / 60);
  state.counters["allocs/frame"] = double(bench::heapAllocations() - allocationsBefore) / kCountedFrames;
  state.SetLabel(nameOf(shape));
}

}  // namespace

BENCHMARK(Frame)
    ->ArgsProduct({{int(Shape::Sprites), int(Shape::Apart), int(Shape::Overlapping), int(Shape::Turning)}, kSizes})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The table: median microseconds per frame, a row a shape, a column an N.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.aggregate_name == "median") {
        std::string name = r.benchmark_name();  // Frame/S/N_median
        int s = 0, n = 0;
        std::sscanf(name.c_str(), "Frame/%d/%d", &s, &n);
        results()[{s, n}] = r.GetAdjustedCPUTime();  // time spent descheduled on a busy machine left out
      }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto table = [&](const char* title, auto value) {
      std::printf("\n%s\n%-12s", title, "");
      for (int64_t n : kSizes) std::printf(" %10s", ("N=" + std::to_string(n)).c_str());
      std::printf("\n");
      for (int s = 0; s < kShapes; ++s) {
        std::printf("%-12s", nameOf(Shape(s)));
        for (int64_t n : kSizes) std::printf(" %10.1f", value(results()[{s, int(n)}], double(n)));
        std::printf("\n");
      }
    };
    table("microseconds of CPU a frame (median)", [](double us, double) { return us; });
    table("nanoseconds of CPU a frame per object", [](double us, double n) { return us * 1000 / n; });
  }
};

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
