// Every scene in the build list loads, plays a second and draws a full,
// many-coloured frame with all its art found: a blank or broken screen is a
// test failure, not a player's surprise.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/prefs/store.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

const std::filesystem::path kAssets = SPOTLESS_ASSETS_DIR;

// Read afresh on each call: once to name the suite's cases, and again inside every case, so that
// the world's scene list holds the same names in the same order as the cases.
std::vector<std::string> buildList() {
  eng::Log log;
  return eng::assets::readSceneList(kAssets / "scenes/list.json", log);
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, DrawsAFullFrameWithAllItsArt) {
  const std::string scene = GetParam();
  // A scene that is listed but has no file yet is skipped, not failed, so the list may run ahead
  // of the scenes.
  if (!std::filesystem::exists(kAssets / "scenes" / (scene + ".json"))) GTEST_SKIP() << scene << " is not made yet";
  // The process id keeps test processes running side by side off each other's settings, and the
  // removal below clears a leftover file under a reused id before the store is built on it.
  auto settings = std::filesystem::temp_directory_path() / ("screens-" + std::to_string(getpid()) + ".json");
  std::filesystem::remove(settings);
  eng::prefs::Store store(settings);
  eng::registerEngineTypes();
  game::registerGameTypes();
  game::GameManager::resetForNewRun();
  game::AdCalls::configFile = kAssets / "config/ads.json";
  eng::World world;
  std::vector<std::string> errors;
  world.log().addErrorSink([&](std::string_view e) { errors.emplace_back(e); });
  world.setPrefs(&store);
  world.scenes().set(buildList());
  world.setSceneSource(eng::assets::sceneFolder(kAssets / "scenes"));
  ASSERT_TRUE(world.loadSceneNow(scene));
  // Sixty frames of 1/60 make the one second; a scene that moves on to another by itself ends the
  // loop early.
  for (int i = 0; i < 60 && world.sceneName() == scene; ++i) world.frame(1.0 / 60);

  eng::sdl::SdlWindow window(sdl_test::testWindow(600, 400));
  eng::sdl::FramePainter painter(window.renderer(), kAssets / "sprites", world.log());
  eng::sdl::Raster frame = sdl_test::drawFrame(world, painter, window);
  EXPECT_GT(sdl_test::distinctColours(frame), 200u) << scene << " drew a blank or nearly blank frame";
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << scene << ": " << errors.front();
  std::filesystem::remove(settings);
}

// The scene's name becomes the case's name unchanged, so googletest needs each one to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BuildList, EveryScene, ::testing::ValuesIn(buildList()),
                         [](const auto& info) { return info.param; });

}  // namespace
