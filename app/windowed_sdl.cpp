// The desktop window through the SDL backend: the window module's own code
// (app/window_module.hpp).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/about.hpp"
#include "app/bootstrap.hpp"
#include "app/options.hpp"
#include "app/session/recorder.hpp"
#include "app/window_module.hpp"
#include "engine/backends/sdl/gl_driver_probe.hpp"
#include "engine/backends/sdl/sdl_app.hpp"

namespace app {

namespace {

// SPOTLESS_DRAW_STATS=1 prints the start-up time, the draw times, the peak
// memory, the frame intervals and the scene entries when the window closes.
bool drawStatsWanted() {
  const char* value = std::getenv("SPOTLESS_DRAW_STATS");
  return value && *value && std::string_view(value) != "0";
}

// Asked at start-up, answered by the time the window opens.
std::optional<eng::sdl::GlDriverProbe> driverProbe;

// The command line that replays a recording: the same seed (which the ads
// draw on too), fill rate, start scene and scene folder.
std::string replayCommand(const AppOptions& options) {
  std::string command = "spotless --headless --seed " + std::to_string(*options.seed);
  char fill[32];
  std::snprintf(fill, sizeof fill, "%.9g", options.adFill);
  command += std::string(" --ad-fill ") + fill;
  if (!options.scene.empty()) command += " --scene " + options.scene;
  if (!options.sceneDir.empty()) command += " --scene-dir " + options.sceneDir.string();
  return command + " --script " + options.record.string();
}

// Starts, while the game loads, what the window will ask for first: the
// name of the OpenGL driver, for the automatic renderer.
void prepare(const AppOptions& options) {
  if (options.renderer == eng::RendererChoice::Auto) driverProbe.emplace();
}

// runWindowed of app/windowed.hpp, on the module's side.
int play(eng::World& world, const AppOptions& options, std::shared_ptr<const eng::audio::RecipeBook> sounds,
         std::chrono::steady_clock::time_point processStart) {
  // A setting changed in play (a toggle, a level unlocked) must not hold up
  // the frame while the disk makes it durable.
  world.prefs().saveInBackground();
  eng::sdl::RunOptions run;
  run.assets = options.assets;
  run.applicationId = app::kStoreId;
  run.sounds = std::move(sounds);
  run.fullScreen = options.fullscreen;
  run.window.renderer = options.renderer;
  if (driverProbe) run.window.driverProbe = &*driverProbe;
  if (!options.screenshot.empty()) {
    run.screenshot = options.screenshot;
    run.screenshotAfter = options.screenshotAfter;
  }
  run.drawStats = drawStatsWanted();
  run.sceneSprites = [folders = sceneFoldersOf(options), &world](const std::string& scene) {
    return folders.sprites(scene, world.log());
  };
  run.startedAt = processStart;
  if (options.record.empty()) return eng::sdl::runSdl(world, run);

  std::ofstream out(options.record);
  if (!out) {
    std::fprintf(stderr, "spotless: cannot write the recording %s\n", options.record.c_str());
    return 2;
  }
  session::Recorder recorder(out, world, *options.seed, replayCommand(options));
  run.recordFrame = [&recorder](eng::World&) { recorder.frameDone(); };
  int code = eng::sdl::runSdl(world, run);
  for (const std::string& line : recorder.finish()) std::printf("%s\n", line.c_str());
  if (!out) {
    std::fprintf(stderr, "spotless: the recording %s was not written whole\n", options.record.c_str());
    return 2;
  }
  return code;
}

}  // namespace

}  // namespace app

extern "C" const app::WindowModule spotless_window_module{&app::prepare, &app::play};
