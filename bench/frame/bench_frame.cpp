// Budgets of the game loop, measured on the real scenes: one frame of game
// logic and physics (with a finger scrubbing across the screen, so contacts
// and pointer routing are in it), heap allocations per frame in steady play,
// the time to load each scene (and scene1's after 8,000 loads in the same
// process, which must cost no more), and the autoplay bot playing the bedroom
// through: its own time and allocations a frame against the game's, whose
// frames then hold the events of play (tweens made, components added).
//
// With SPOTLESS_ALLOC_SITES set, the autoplay run also notes the call stack
// of every allocation the game and the bot make in a frame of play and prints
// them at the end, each apart, grouped and counted, most frequent first; and
// so for the ads benchmark, and for the game, the bot and the ad network in
// the second play of the bedroom in one process (autoplay/scene1/again), the
// figure for events once every pool has grown.
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string>

#include "bench/common/heap_count.hpp"
#include "engine/assets/engine_types.hpp"
#include "engine/ads/simulated_network.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/world.hpp"
#include "engine/math/median.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/player.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"

namespace {

// The call stacks of allocations, noted in the store `noting` points at. A
// fixed store, so noting one allocation makes none.
struct CallSites {
  static constexpr int kDepth = 8;  // note(), the observer and operator new, then the five callers that group them
  static constexpr int kMost = 1 << 14;
  struct Stack {
    std::array<void*, kDepth> frames{};
    int depth = 0;
  };
  std::array<Stack, kMost> stacks;
  std::atomic<int> count{0};

  [[gnu::noinline]] void note() {  // frame 0 of what it notes, the observer 1, operator new 2
    int i = count++;
    if (i >= kMost) return;
    stacks[size_t(i)].depth = backtrace(stacks[size_t(i)].frames.data(), kDepth);
  }
  static std::string symbol(void* address) {
    char** names = backtrace_symbols(&address, 1);
    std::string line = names ? names[0] : "?";
    std::free(names);
    // "binary(mangled+0x12) [0x...]": demangle the part in brackets.
    size_t open = line.find('('), plus = line.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    if (out.size() > 160) out = out.substr(0, 160) + "...";
    // The offset, for addr2line -i to name what was inlined there.
    size_t close = line.find(')', plus);
    return out + " " + line.substr(plus, close == std::string::npos ? std::string::npos : close - plus);
  }
  void print(const char* whose) {
    int n = std::min(int(count), kMost);
    std::map<std::vector<void*>, int> byStack;
    for (int i = 0; i < n; ++i) {
      const Stack& s = stacks[size_t(i)];
      // Frames 0 to 2 are note(), the observer and operator new.
      byStack[std::vector<void*>(s.frames.begin() + std::min(3, s.depth), s.frames.begin() + s.depth)]++;
    }
    std::vector<std::pair<int, std::vector<void*>>> sorted;
    sorted.reserve(byStack.size());
    for (auto& [stack, times] : byStack) sorted.push_back({times, stack});
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::printf("%d allocations of the %s in frames of play, by call stack:\n", int(count), whose);
    for (auto& [times, stack] : sorted) {
      std::printf("%5d\n", times);
      for (void* frame : stack) std::printf("        %s\n", symbol(frame).c_str());
    }
  }
};
// The game's and the bot's, when asked for.
CallSites* gameSites = nullptr;
CallSites* botSites = nullptr;
CallSites* adSites = nullptr;
CallSites* noting = nullptr;
// Where each party's allocations of a play are noted, when asked for.
struct PlaySites {
  CallSites* game = nullptr;
  CallSites* bot = nullptr;
  CallSites* ads = nullptr;
};
// Those of the second play of a level.
PlaySites againSites;

// The observer the shared counter calls on each allocation.
[[gnu::noinline]] void noteAllocation() {
  if (noting) noting->note();
}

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
    if (frame % 600 == 0)
      world.input().press(at);
    else
      world.input().move(at);
    world.frame(1.0 / 60);
  }
  bool loaded = false;
};

// Frames of `scene` and of no other. A scene that moves on by itself (the
// splash to the main menu at 4 s, the loading screen to the scene it was
// asked for at 5 s) is loaded again, untimed, whenever it has left, and a
// frame that began in it and ended elsewhere is not counted: each counted
// frame is checked to have begun and ended in `scene`. The loading screen
// is always asked for the selection screen, whatever an earlier row left.
void BM_Frame(benchmark::State& state, std::string scene) {
  Session s(scene);
  if (!s.loaded) {
    state.SkipWithError(("cannot load " + scene).c_str());
    return;
  }
  long reloads = 0;
  auto backIn = [&] {
    if (s.world.sceneName() == scene) return true;
    ++reloads;
    game::GameManager::Instance().SceneToLoad = "selection";
    return s.world.loadSceneNow(scene);
  };
  game::GameManager::Instance().SceneToLoad = "selection";
  int frame = 0;
  for (int i = 0; i < 600; ++i) {  // past the start-up steps
    if (!backIn()) return state.SkipWithError(("cannot load " + scene + " again").c_str());
    s.scrub(frame++);
  }
  std::vector<double> micros;
  micros.reserve(1 << 20);  // before counting: recording must not allocate
  long allocations = 0, left = 0;
  for (auto _ : state) {
    for (int tries = 0;; ++tries) {
      if (tries == 100 || !backIn()) return state.SkipWithError((scene + " does not stay for a frame").c_str());
      long before = bench::heapAllocations();
      auto t0 = std::chrono::steady_clock::now();
      s.scrub(frame++);
      auto t1 = std::chrono::steady_clock::now();
      if (s.world.sceneName() != scene) {
        ++left;
        continue;
      }
      allocations += bench::heapAllocations() - before;
      double seconds = std::chrono::duration<double>(t1 - t0).count();
      state.SetIterationTime(seconds);
      if (micros.size() < micros.capacity()) micros.push_back(seconds * 1e6);
      break;
    }
  }
  state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
  state.counters["reloads"] = double(reloads);
  state.counters["frames_left"] = double(left);
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.SetLabel(scene);
}

// The process's resident memory, in MiB.
double residentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Loads of `scene`, timed after `before` loads in the same process: a load
// must cost the same, in time and in memory, however many came before it.
void BM_SceneLoad(benchmark::State& state, const std::string& scene, int before) {
  Session s(scene);
  if (!s.loaded) {
    state.SkipWithError(("cannot load " + scene).c_str());
    return;
  }
  const double residentAtFirst = residentMiB();
  for (int i = 1; i < before; ++i)
    if (!s.world.loadSceneNow(scene)) return state.SkipWithError("load failed");
  state.counters["rss_growth_MiB"] = residentMiB() - residentAtFirst;
  for (auto _ : state) {
    if (!s.world.loadSceneNow(scene)) state.SkipWithError("load failed");
  }
  state.counters["id_tables_KiB"] = double(s.world.idTableBytes()) / 1024;
}

// Frames of autoplay and what they cost, the game's apart from the bot's
// and from the ad network's.
struct PlayFigures {
  static constexpr int kMostFrames = 60 * 60 * 20;
  std::vector<double> botMicros, gameMicros;
  long botAllocations = 0, gameAllocations = 0, adAllocations = 0, framesThatAllocate = 0, frames = 0;
  PlayFigures() {
    botMicros.reserve(kMostFrames);
    gameMicros.reserve(kMostFrames);
  }
  void report(benchmark::State& state) const {
    state.counters["frames"] = double(frames);
    state.counters["bot_us"] = eng::medianOf(botMicros);
    state.counters["game_us"] = eng::medianOf(gameMicros);
    state.counters["bot_allocs/frame"] = double(botAllocations) / double(frames);
    state.counters["game_allocs"] = double(gameAllocations);
    state.counters["game_frames_allocating"] = double(framesThatAllocate);
  }
};

// The bot, and optionally an ad network, pumped once a frame after the
// frame's updates as the game's own executable pumps them, each one's
// allocations counted apart. The bot can be replaced between plays.
struct Pumps {
  game::autoplay::Player* player = nullptr;
  eng::ads::SimulatedNetwork* ads = nullptr;
  PlaySites sites;
  double lookMicros = 0;
  long lookAllocations = 0, adAllocations = 0;

  explicit Pumps(eng::World& world) {
    world.addFramePump([this](eng::World& w) {
      CallSites* game = noting;
      if (ads) {
        noting = sites.ads;
        long before = bench::heapAllocations();
        ads->pump(w.time().realTime);
        w.setSuspended(ads->adOnScreen());
        adAllocations = bench::heapAllocations() - before;
      }
      noting = sites.bot;
      long before = bench::heapAllocations();
      auto t0 = std::chrono::steady_clock::now();
      player->look();
      lookMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      lookAllocations = bench::heapAllocations() - before;
      noting = game;
    });
  }
};

// Plays `scene` from its first frame to its Next button, adding to `figures`.
void playLevel(Session& s, Pumps& pumps, const std::string& scene, PlayFigures& figures) {
  const game::autoplay::Player& player = *pumps.player;
  const int completedBefore = player.levelsCompleted();
  for (int f = 0;
       f < PlayFigures::kMostFrames && player.levelsCompleted() == completedBefore && s.world.sceneName() == scene;
       ++f) {
    pumps.lookAllocations = pumps.adAllocations = 0;
    long before = bench::heapAllocations();
    auto t0 = std::chrono::steady_clock::now();
    CallSites* const all[] = {pumps.sites.game, pumps.sites.bot, pumps.sites.ads};
    int sitesBefore[3];
    for (int i = 0; i < 3; ++i) sitesBefore[i] = all[i] ? int(all[i]->count) : 0;
    noting = pumps.sites.game;
    s.world.frame(1.0 / 60);
    noting = nullptr;
    double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    if (s.world.sceneName() != scene) {  // the frame that loads the next scene is not play
      for (int i = 0; i < 3; ++i)
        if (all[i]) all[i]->count = sitesBefore[i];
      break;
    }
    long game = bench::heapAllocations() - before - pumps.lookAllocations - pumps.adAllocations;
    ++figures.frames;
    figures.botAllocations += pumps.lookAllocations;
    figures.adAllocations += pumps.adAllocations;
    figures.gameAllocations += game;
    figures.framesThatAllocate += game > 0;
    if (figures.botMicros.size() < figures.botMicros.capacity()) {
      figures.botMicros.push_back(pumps.lookMicros);
      figures.gameMicros.push_back(micros - pumps.lookMicros);
    }
  }
}

// One played level an iteration, from its first frame to its Next button.
void BM_Autoplay(benchmark::State& state, const std::string& scene) {
  PlayFigures figures;
  for (auto _ : state) {
    Session s(scene);
    if (!s.loaded) {
      state.SkipWithError(("cannot load " + scene).c_str());
      return;
    }
    game::autoplay::Player player(s.world);
    Pumps pumps(s.world);
    pumps.player = &player;
    pumps.sites = {gameSites, botSites, nullptr};
    playLevel(s, pumps, scene, figures);
  }
  figures.report(state);
}

// The level played a second time in the same process, with an ad network
// as the game has: the first play lets every pool, list and table grow, then
// the level is loaded again and played again from the same seed by a new
// bot, which plays it as the first did. Only the second play is counted:
// what the game allocates there is what an event costs once grown.
void BM_AutoplayAgain(benchmark::State& state, const std::string& scene) {
  PlayFigures figures;
  long firstFrames = 0;
  for (auto _ : state) {
    Session s(scene);
    if (!s.loaded) {
      state.SkipWithError(("cannot load " + scene).c_str());
      return;
    }
    eng::ads::SimulatedNetworkConfig config;
    config.autoCloseAfter = 3.0;
    eng::ads::SimulatedNetwork ads(config);
    s.world.setAds(&ads);
    Pumps pumps(s.world);
    pumps.ads = &ads;
    s.world.random().reseed(1);
    {
      game::autoplay::Player first(s.world);
      pumps.player = &first;
      PlayFigures growing;
      playLevel(s, pumps, scene, growing);
      firstFrames += growing.frames;
    }
    if (!s.world.loadSceneNow(scene)) {
      state.SkipWithError(("cannot load " + scene + " again").c_str());
      return;
    }
    s.world.random().reseed(1);
    game::autoplay::Player second(s.world);
    pumps.player = &second;
    pumps.sites = {againSites.game, againSites.bot, againSites.ads};
    playLevel(s, pumps, scene, figures);
    pumps.sites = {};
  }
  figures.report(state);
  state.counters["first_frames"] = double(firstFrames);
  state.counters["ad_allocs"] = double(figures.adAllocations);
}

// An interstitial on screen: loaded, shown, closed by itself after three
// seconds and loaded again, with a handler set for every event as the game
// registers, its events pumped at 60 frames a second. Counts allocations a
// shown ad once the first has been through.
void BM_Interstitial(benchmark::State& state) {
  eng::ads::SimulatedNetworkConfig config;
  config.autoCloseAfter = 3.0;
  eng::ads::SimulatedNetwork ads(config);
  int events = 0;
  auto heard = [&events](const std::string&, const auto&) { ++events; };
  ads.addInterstitialHandlers({heard, heard, heard, heard, heard, heard});
  ads.initialize();
  const std::string unit = "interstitial-unit", placement = "level-end";
  double now = 0;
  auto showOne = [&] {
    ads.loadInterstitial(unit);
    while (!ads.isInterstitialReady(unit)) ads.pump(now += 1.0 / 60);
    ads.showInterstitial(unit, placement, "");
    do ads.pump(now += 1.0 / 60);
    while (!ads.adOnScreen());
    while (ads.adOnScreen()) ads.pump(now += 1.0 / 60);
  };
  showOne();
  long before = bench::heapAllocations(), shown = 0;
  for (auto _ : state) {
    noting = adSites;
    showOne();
    noting = nullptr;
    ++shown;
  }
  state.counters["allocs/ad"] = double(bench::heapAllocations() - before) / double(shown);
  state.counters["events/ad"] = double(events) / double(shown + 1);
}

void registerAll() {
  benchmark::RegisterBenchmark("ads/interstitial", BM_Interstitial)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("autoplay/scene1", BM_Autoplay, std::string("scene1"))
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("autoplay/scene1/again", BM_AutoplayAgain, std::string("scene1"))
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  eng::Log quiet;
  quiet.addErrorSink([](std::string_view) {});
  for (const std::string& scene : eng::assets::readSceneList(kAssets / "scenes/list.json", quiet)) {
    if (!std::filesystem::exists(kAssets / "scenes" / (scene + ".json"))) continue;
    benchmark::RegisterBenchmark(("frame/" + scene).c_str(), BM_Frame, scene)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark(("load/" + scene).c_str(), BM_SceneLoad, scene, 1)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("load/scene1/after_8000", BM_SceneLoad, std::string("scene1"), 8000)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("SPOTLESS_ALLOC_SITES")) {
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder before anything is noted
    gameSites = new CallSites;
    botSites = new CallSites;
    adSites = new CallSites;
    againSites = {new CallSites, new CallSites, new CallSites};
    bench::observeAllocations(noteAllocation);
  }
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gameSites) gameSites->print("game");
  if (botSites) botSites->print("bot");
  if (adSites) adSites->print("ad network, over every shown ad,");
  if (againSites.game) againSites.game->print("game, in its second play,");
  if (againSites.bot) againSites.bot->print("bot, in its second play,");
  if (againSites.ads) againSites.ads->print("ad network, in the second play,");
}
