// A scene file from the fuzzer: read and checked, and when it passes, built
// into a world with every engine and game component type and played for 30
// frames with a press, a drag and a release. Any crash, hang, sanitizer
// report or runaway allocation is a fault in the reader's checks.
#include <cstdint>
#include <filesystem>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/prefs/store.hpp"
#include "fuzz/fuzz_dir.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"

namespace fs = std::filesystem;

namespace {

// scratch/scenes/fuzz.json, with the game's shared parts beside it so that an
// include of "parts/level_frame" finds the real part.
const fs::path& scenesFolder() {
  static const fs::path folder = [] {
    fs::path scenes = fuzz::scratch() / "scenes";
    fs::create_directories(scenes);
    fs::create_directory_symlink(fs::path(SPOTLESS_SOURCE_ASSETS) / "scenes" / "parts", scenes / "parts");
    return scenes;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::registerEngineTypes();
  game::registerGameTypes();
  game::AdCalls::configFile = fs::path(SPOTLESS_SOURCE_ASSETS) / "config" / "ads.json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeInput(scenesFolder() / "fuzz.json", data, size);
  fs::remove(fuzz::scratch() / "settings.json");
  eng::prefs::Store store(fuzz::scratch() / "settings.json", [](const std::string&) {});
  eng::HeadlessPlatform platform;
  game::GameManager::resetForNewRun();
  {
    eng::World world;
    world.log().addErrorSink([](std::string_view) {});
    world.setPrefs(&store);
    world.setPlatform(&platform);
    world.setSceneSource(eng::assets::sceneFolder(scenesFolder()));
    world.scenes().set({"fuzz"});
    if (!world.loadSceneNow("fuzz")) return 0;
    for (int frame = 0; frame < 30; ++frame) {
      if (frame == 5) world.input().press({100, 100});
      if (frame > 5 && frame < 20) world.input().move({100.0f + 20 * frame, 100.0f + 10 * frame});
      if (frame == 20) world.input().release({400, 300});
      world.frame(eng::HeadlessPlatform::kFrameSeconds);
    }
  }
  return 0;
}
