// Every scene in the build list loads, plays a second and draws a full,
// many-coloured frame with all its art found: a blank or broken screen is a
// test failure, not a player's surprise.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/prefs/store.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"
#include "engine/backends/sdl/screenshot.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

const std::filesystem::path kAssets = SPOTLESS_ASSETS_DIR;

// Read afresh on each call: once to name the suite's cases, and again inside every case, so that
// the world's scene list holds the same names in the same order as the cases.
std::vector<std::string> buildList() {
  eng::Log log;
  return eng::assets::readSceneList(kAssets / "scenes/list.json", log);
}

// The scene loaded from the build list, a second played.
class EveryScene : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kAssets / "scenes" / (scene + ".json"))) GTEST_SKIP() << scene << " is not made yet";
    std::filesystem::remove(settings);
    store.emplace(settings);
    eng::registerEngineTypes();
    game::registerGameTypes();
    game::GameManager::resetForNewRun();
    game::AdCalls::configFile = kAssets / "config/ads.json";
    world.log().addErrorSink([&](std::string_view e) { errors.emplace_back(e); });
    world.setPrefs(&*store);
    world.scenes().set(buildList());
    world.setSceneSource(eng::assets::sceneFolder(kAssets / "scenes"));
    ASSERT_TRUE(world.loadSceneNow(scene));
    for (int i = 0; i < 60 && world.sceneName() == scene; ++i) world.frame(1.0 / 60);
  }
  void TearDown() override { std::filesystem::remove(settings); }

  const std::string scene = GetParam();
  const std::filesystem::path settings =
      std::filesystem::temp_directory_path() / ("screens-" + std::to_string(getpid()) + ".json");
  std::optional<eng::prefs::Store> store;
  eng::World world;
  std::vector<std::string> errors;
};

TEST_P(EveryScene, DrawsAFullFrameWithAllItsArt) {
  eng::sdl::SdlWindow window(sdl_test::testWindow(600, 400));
  eng::sdl::FramePainter painter(window.renderer(), kAssets / "sprites", world.log());
  eng::sdl::Raster frame = sdl_test::drawFrame(world, painter, window);
  EXPECT_GT(sdl_test::distinctColours(frame), 200u) << scene << " drew a blank or nearly blank frame";
  EXPECT_TRUE(errors.empty()) << scene << ": " << errors.front();
}

// On the widest phone the game is made for, 20:9, the scene's own backdrop
// art reaches both sides of the screen: no bar, and none of the bare colour
// behind the art.
TEST_P(EveryScene, ItsBackdropsFillA20By9Screen) {
  eng::sdl::SdlWindow window(sdl_test::testWindow(800, 360));
  eng::sdl::FramePainter painter(window.renderer(), kAssets / "sprites", world.log());
  eng::Camera& camera = world.camera();
  camera.screen = eng::logicalSizeFor(camera.aspect, camera.screen.y);
  eng::ViewMapping view = window.view(camera.screen);
  view.widest = eng::kWidestShown;
  painter.draw(world, view);
  eng::sdl::Raster frame = eng::sdl::readPixels(window.renderer(), {0, 0, view.output.x, view.output.y});
  const sdl_test::Rgb bare[] = {{0, 0, 0}, {40, 34, 52}};
  int misses = 0;
  for (float x : {1.0f, 60.0f, 740.0f, 798.0f})
    for (float y = 1; y < 360; y += 8)
      for (sdl_test::Rgb colour : bare) misses += sdl_test::pixelAt(frame, {x, y}) == colour;
  EXPECT_EQ(misses, 0) << scene << ": bare pixels past the play view's sides";
}

// The scene's name becomes the case's name unchanged, so googletest needs each one to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BuildList, EveryScene, ::testing::ValuesIn(buildList()),
                         [](const auto& info) { return info.param; });

}  // namespace
