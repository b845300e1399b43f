// Budgets of the game loop, measured on the real scenes: one frame of game
// logic and physics (with a finger scrubbing across the screen, so contacts
// and pointer routing are in it), heap allocations per frame in steady play,
// and the time to load each scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "game/game_types.hpp"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const std::filesystem::path kAssets = SPOTLESS_ASSETS_DIR;

struct Session {
  std::filesystem::path settings = std::filesystem::temp_directory_path() / "spotless-bench-settings.json";
  eng::prefs::Store store{(std::filesystem::remove(settings), settings)};
  eng::World world;

  explicit Session(const std::string& scene) {
    eng::registerEngineTypes();
    game::registerGameTypes();
    world.log().addSink([](std::string_view) {});
    world.log().addErrorSink([](std::string_view) {});
    world.setPrefs(&store);
    world.scenes().set(eng::assets::readSceneList(kAssets / "scenes/list.json", world.log()));
    world.setSceneSource(eng::assets::sceneFolder(kAssets / "scenes"));
    loaded = world.loadSceneNow(scene);
  }
  // A finger going back and forth across the middle of the screen.
  void scrub(int frame) {
    float x = -6 + 12 * float(frame % 120) / 120.0f;
    auto at = world.camera().worldToScreen({x, float((frame / 120) % 5) - 2.5f, 0});
    if (frame % 600 == 0) world.input().press(at);
    else world.input().move(at);
    world.frame(1.0 / 60);
  }
  bool loaded = false;
};

void BM_Frame(benchmark::State& state, std::string scene) {
  Session s(scene);
  if (!s.loaded) {
    state.SkipWithError(("cannot load " + scene).c_str());
    return;
  }
  int frame = 0;
  for (int i = 0; i < 600; ++i) s.scrub(frame++);  // past the start-up steps
  std::vector<double> micros;
  micros.reserve(1 << 20);  // before counting: recording must not allocate
  long before = allocations;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    s.scrub(frame++);
    auto t1 = std::chrono::steady_clock::now();
    if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  state.counters["allocs/frame"] = double(allocations - before) / double(micros.size());
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void BM_SceneLoad(benchmark::State& state, std::string scene) {
  Session s(scene);
  if (!s.loaded) {
    state.SkipWithError(("cannot load " + scene).c_str());
    return;
  }
  for (auto _ : state) {
    if (!s.world.loadSceneNow(scene)) state.SkipWithError("load failed");
  }
}

void registerAll() {
  eng::Log quiet;
  quiet.addErrorSink([](std::string_view) {});
  for (const std::string& scene : eng::assets::readSceneList(kAssets / "scenes/list.json", quiet)) {
    if (!std::filesystem::exists(kAssets / "scenes" / (scene + ".json"))) continue;
    benchmark::RegisterBenchmark(("frame/" + scene).c_str(), BM_Frame, scene)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("load/" + scene).c_str(), BM_SceneLoad, scene)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
