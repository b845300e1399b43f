// Budgets of the game loop, measured on the real scenes: one frame of game
// logic and physics (with a finger scrubbing across the screen, so contacts
// and pointer routing are in it), heap allocations per frame in steady play,
// the time to load each scene, and the autoplay bot playing the bedroom
// through: its own time and allocations a frame against the game's, whose
// frames then hold the events of play (tweens made, components added).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench/common/heap_count.hpp"
#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/player.hpp"
#include "game/game_types.hpp"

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
  long before = bench::heapAllocations();
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    s.scrub(frame++);
    auto t1 = std::chrono::steady_clock::now();
    if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  state.counters["allocs/frame"] = double(bench::heapAllocations() - before) / double(micros.size());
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

double medianOf(std::vector<double>& values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One played level an iteration, from its first frame to its Next button.
void BM_Autoplay(benchmark::State& state, std::string scene) {
  constexpr int kMostFrames = 60 * 60 * 20;
  std::vector<double> botMicros, gameMicros;
  botMicros.reserve(kMostFrames);
  gameMicros.reserve(kMostFrames);
  long botAllocations = 0, gameAllocations = 0, framesThatAllocate = 0, frames = 0;
  for (auto _ : state) {
    Session s(scene);
    if (!s.loaded) {
      state.SkipWithError(("cannot load " + scene).c_str());
      return;
    }
    game::autoplay::Player player(s.world);
    double lookMicros = 0;
    long lookAllocations = 0;
    s.world.addFramePump([&](eng::World&) {
      long before = bench::heapAllocations();
      auto t0 = std::chrono::steady_clock::now();
      player.look();
      lookMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      lookAllocations = bench::heapAllocations() - before;
    });
    for (int f = 0; f < kMostFrames && player.levelsCompleted() == 0 && s.world.sceneName() == scene; ++f) {
      long before = bench::heapAllocations();
      auto t0 = std::chrono::steady_clock::now();
      s.world.frame(1.0 / 60);
      double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      if (s.world.sceneName() != scene) break;  // the frame that loads the next scene is not play
      long game = bench::heapAllocations() - before - lookAllocations;
      ++frames;
      botAllocations += lookAllocations;
      gameAllocations += game;
      framesThatAllocate += game > 0;
      if (botMicros.size() < botMicros.capacity()) {
        botMicros.push_back(lookMicros);
        gameMicros.push_back(micros - lookMicros);
      }
    }
  }
  state.counters["frames"] = double(frames);
  state.counters["bot_us"] = medianOf(botMicros);
  state.counters["game_us"] = medianOf(gameMicros);
  state.counters["bot_allocs/frame"] = double(botAllocations) / double(frames);
  state.counters["game_allocs"] = double(gameAllocations);
  state.counters["game_frames_allocating"] = double(framesThatAllocate);
}

void registerAll() {
  benchmark::RegisterBenchmark("autoplay/scene1", BM_Autoplay, std::string("scene1"))
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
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
