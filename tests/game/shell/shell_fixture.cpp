/*
 * Builds a world that tests drive frame by frame and read by object name. The constructor
 * registers the types, resets what outlives a single test and connects settings, platform and
 * scenes; a test then loads a scene. The input helpers run the frames their input needs, and the
 * lookups throw on an unknown name. The ad service is separate and has to be started before
 * network calls are counted.
 */
#include "shell_fixture.hpp"

#include <unistd.h>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"

namespace game::testing {

void ChainLevel::describe(eng::TypeBuilder<ChainLevel>& t) {
  describeLevel(t);
  t.field("next", &ChainLevel::next);
}

namespace {

std::filesystem::path freshSettingsFile() {
  auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // Names of parameterised tests contain slashes, which would be read as directories: a suite
  // "A/B" with test "C/0" becomes "A-B-C-0".
  for (char& c : name)
    if (c == '/') c = '-';
  auto file =
      std::filesystem::temp_directory_path() / ("shell-test-" + std::to_string(getpid()) + "-" + name + ".json");
  std::filesystem::remove(file);
  return file;
}

// The game's scenes, and the test's own level stand-ins beside them.
eng::World::SceneSource gameThenTestScenes() {
  return [](eng::World& world, const std::string& name) {
    // The game's own scene wins when both folders have one of that name.
    std::filesystem::path own = std::filesystem::path(SHELL_GAME_SCENES) / (name + ".json");
    if (std::filesystem::exists(own)) return eng::assets::readScene(own, world.log());
    return eng::assets::readScene(std::filesystem::path(SHELL_TEST_SCENES) / (name + ".json"), world.log());
  };
}

}  // namespace

// The file is chosen, and any leftover removed, before store_ opens it; this relies on
// settingsFile_ being declared ahead of store_.
ShellFixture::ShellFixture() : settingsFile_(freshSettingsFile()), store_(settingsFile_) {
  eng::registerEngineTypes();
  registerGameTypes();
  eng::Registry::global().add<ChainLevel>("ChainLevel");
  GameManager::resetForNewRun();
  AdCalls::configFile = SHELL_AD_CONFIG;
  world.setPrefs(&store_);
  world.setPlatform(&platform_);
  world.scenes().set({"splash", "mainmenu", "loading", "selection", "scene1", "scene2", "scene3", "scene4", "scene5",
                      "scene6", "chain_a", "chain_b"});
  world.setSceneSource(gameThenTestScenes());
  // Any error line in the log fails the running test, so a test that provokes one has to catch
  // that failure.
  world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
}

ShellFixture::~ShellFixture() { std::filesystem::remove(settingsFile_); }

void ShellFixture::frames(int n) {
  for (int i = 0; i < n; ++i) world.frame(eng::HeadlessPlatform::kFrameSeconds);
}

void ShellFixture::tap(std::string_view name) {
  // The point is fixed before the press, so the release lands on the same spot even if the object
  // moves in between.
  eng::Vec2 at = world.camera().worldToScreen(object(name).position());
  world.input().press(at);
  frames(1);
  world.input().release(at);
  frames(1);
}

void ShellFixture::escape() {
  world.input().releaseBack();
  frames(1);
}

eng::Object& ShellFixture::object(std::string_view name) {
  eng::Object* o = world.findAny(name);
  if (!o) throw std::runtime_error("no object " + std::string(name));
  return *o;
}

float ShellFixture::fill(std::string_view bar) { return component<eng::Image>(bar).fillAmount; }

bool ShellFixture::buttonOn(std::string_view name) {
  // Both parts must be on, so a button switched only halfway counts as off.
  return component<eng::Button>(name).enabled() && component<eng::BoxCollider>(name).enabled();
}

void ShellFixture::useAdNetwork() {
  eng::ads::SimulatedNetworkConfig quick;
  quick.loadLatency = 0.1;
  network_ = std::make_unique<eng::ads::SimulatedNetwork>(quick);
  world.setAds(network_.get());
  // The pump keeps a plain pointer; network_ is declared before world, so it is destroyed after
  // it.
  world.addFramePump([net = network_.get()](eng::World& w) { net->pump(w.time().realTime); });
}

void ShellFixture::startAdService() {
  useAdNetwork();
  world.create("AdCalls").add<AdCalls>();
  frames(1);
  ASSERT_TRUE(AdCalls::instance) << "the ad service started";
  std::string unit = AdCalls::instance->InterstitialadUnitId;
  // Waits at most 120 frames, or 2 s, for a load that takes 0.1 s.
  framesUntil([&] { return network_->isInterstitialReady(unit); }, 120);
  ASSERT_TRUE(network_->isInterstitialReady(unit));
}

int ShellFixture::callsOf(std::string_view prefix) const {
  int n = 0;
  for (const std::string& call : network_->calls()) n += call.starts_with(prefix);
  return n;
}

}  // namespace game::testing
