/*
 * Builds the world that ad tests run in and records what the ad code does there. The constructor
 * opens a settings store on a fresh file and hooks up the log and the frame pump; a test then
 * calls connect and startService and moves time on through frames. The count and callsFrom methods
 * read the network directly, so they need connect first.
 */
#include "tests/game/ads/ads_fixture.hpp"

#include <unistd.h>

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "game/ads/ad_triggers.hpp"
#include "game/ads/interstitial_manager.hpp"

namespace game::testing {
namespace {

std::filesystem::path scratchSettings() {
  // Process id and test name keep parallel runs apart. Parameterised names contain slashes, which
  // would otherwise be taken for directories.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string name = "ads-test-" + std::to_string(getpid()) + "-" + test + ".json";
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove(file);  // left over from a crashed run
  return file;
}

void registerAdTypes() {
  eng::Registry& r = eng::Registry::global();
  r.add<AdCalls>("AdCalls");
  r.add<interstitialManager>("interstitialManager");
  r.add<callingAdsFun>("callingAdsFun");
  r.add<interstitialCall>("interstitialCall");
}

}  // namespace

// settingsFile_ is declared before store, so the leftover file is gone before the store opens it.
AdsFixture::AdsFixture() : settingsFile_(scratchSettings()), store(settingsFile_) {
  registerAdTypes();
  // Static, so handlers from an earlier test would still be attached.
  AdCalls::OnRewardCompleted.clear();
  AdCalls::configFile = std::filesystem::path(SPOTLESS_ASSETS_DIR) / "config" / "ads.json";
  world.setPrefs(&store);
  world.log().addSink([this](std::string_view line) { logLines.emplace_back(line); });
  world.log().addErrorSink([this](std::string_view line) { logLines.emplace_back(line); });
  world.addFramePump([this](eng::World& w) {
    if (network) network->pump(w.time().realTime);
  });
}

AdsFixture::~AdsFixture() { std::filesystem::remove(settingsFile_); }

void AdsFixture::connect(eng::ads::SimulatedNetwork::Config config) {
  network.emplace(std::move(config));
  world.setAds(&*network);
}

AdCalls& AdsFixture::startService() {
  AdCalls* service = world.create("AdCalls").add<AdCalls>();
  frames();
  return *service;
}

void AdsFixture::frames(int n) {
  for (int i = 0; i < n; ++i) {
    world.frame(eng::HeadlessPlatform::kFrameSeconds);
    if (!network) continue;
    const std::vector<std::string>& calls = network->calls();
    // callsSeen_ marks how far the list was copied, so each call is recorded once, with its
    // frame's time.
    for (; callsSeen_ < calls.size(); ++callsSeen_) timedCalls.push_back({world.time().time, calls[callsSeen_]});
  }
}

int AdsFixture::count(std::string_view prefix) const {
  int n = 0;
  for (const std::string& call : network->calls())
    if (call.starts_with(prefix)) ++n;
  return n;
}

std::vector<std::string> AdsFixture::callsFrom(std::size_t first) const {
  const std::vector<std::string>& calls = network->calls();
  // Clamped, so a start past the end gives an empty list.
  return {calls.begin() + std::ptrdiff_t(std::min(first, calls.size())), calls.end()};
}

}  // namespace game::testing
