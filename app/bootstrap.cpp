#include "app/bootstrap.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/about.hpp"
#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/game_types.hpp"

namespace app {

namespace {

// Errors and warnings go to standard error, after whatever standard output
// holds, so that a log read top to bottom tells what happened in order.
void printReport(std::string_view line) {
  std::fflush(stdout);
  std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}


uint64_t seedOf(const AppOptions& options) {
  if (options.seed) return *options.seed;
  // Headless runs repeat themselves; a player gets a new game each time.
  if (options.headless) return 1;
  return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Headless, and when the bot plays, nobody presses an ad's close control, so
// a shown ad closes by itself and sessions and autoplay never hang on one.
eng::ads::SimulatedNetworkConfig adNetworkOf(const AppOptions& options) {
  eng::ads::SimulatedNetworkConfig config;
  config.fillRate = options.adFill;
  config.seed = seedOf(options);
  if (options.headless || options.autoplay) config.autoCloseAfter = 3.0;
  return config;
}

// Beside the game's log, not in it, so that a session's `expect log` sees
// the game's own lines whether or not an ad came up in between.
void reportAdCover(const eng::ads::SimulatedNetwork& ads) {
  if (auto ad = ads.showingAd()) {
    std::printf("ads: %s on screen\n", ad->format == eng::ads::AdFormat::Rewarded ? "rewarded ad" : "interstitial");
  } else {
    std::printf("ads: closed\n");
  }
}

}  // namespace

std::vector<std::string> buildListOf(const AppOptions& options, eng::Log& log) {
  std::vector<std::string> names = eng::assets::readSceneList(options.assets / "scenes" / SceneFolders::kListFile, log);
  if (options.sceneDir.empty()) return names;
  for (std::string& name : sceneNamesIn(options.sceneDir))
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  return names;
}

void registerTypes() {
  eng::registerEngineTypes();
  game::registerGameTypes();
}

SceneFolders sceneFoldersOf(const AppOptions& options) {
  std::vector<std::filesystem::path> folders;
  if (!options.sceneDir.empty()) folders.push_back(options.sceneDir);
  folders.push_back(options.assets / "scenes");
  return SceneFolders(std::move(folders));
}

Bootstrap::Bootstrap(const AppOptions& options) : options_(options), ads_(adNetworkOf(options)) {
  platform_.appId = kStoreId;
  world_.setPlatform(&platform_);
  eng::Log& log = world_.log();
  log.addErrorSink(printReport);
  if (!options.settings.empty()) world_.setPrefs(&settings_.emplace(options.settings));
  world_.scenes().set(buildListOf(options_, log));
  world_.setSceneSource(sceneFoldersOf(options_).source());
  world_.random().reseed(seedOf(options_));
  sounds_ = std::make_shared<const eng::audio::RecipeBook>(options_.assets / "sounds", log);
  world_.audio().clipLength = eng::audio::clipLengthsOf(sounds_);

  game::AdCalls::configFile = options_.assets / "config" / "ads.json";
  world_.setAds(&ads_);
  // Ad events arrive on the game thread, on real time, which runs on while
  // an ad covers the game and game time stands still.
  world_.addFramePump([this](eng::World& w) {
    ads_.pump(w.time().realTime);
    const bool covering = ads_.adOnScreen();
    if (covering == adCovering_) return;
    adCovering_ = covering;
    w.setSuspended(covering);
    if (options_.headless) reportAdCover(ads_);
  });
}

bool Bootstrap::loadStartScene() {
  std::string name = options_.scene;
  if (name.empty()) {
    auto first = world_.scenes().nameOf(0);
    if (!first) {
      std::cerr << "spotless: the build list is empty, so there is no scene to start\n";
      return false;
    }
    name = *first;
  }
  if (world_.loadSceneNow(name)) return true;
  std::cerr << "spotless: the start scene \"" << name << "\" did not load\n";
  return false;
}

}  // namespace app
