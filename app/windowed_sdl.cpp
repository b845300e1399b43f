// The desktop window through the SDL backend.
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "app/options.hpp"
#include "app/windowed.hpp"
#include "engine/platform/sdl/sdl_app.hpp"

namespace app {

namespace {

// Taken while the program starts, so that the start-up time counts the
// whole bootstrap and not only the window.
const auto processStart = std::chrono::steady_clock::now();

// SPOTLESS_DRAW_STATS=1 prints the start-up time, the median draw time and
// the peak memory when the window closes.
bool drawStatsWanted() {
  const char* value = std::getenv("SPOTLESS_DRAW_STATS");
  return value && *value && std::string_view(value) != "0";
}

}  // namespace

int runWindowed(eng::World& world, const AppOptions& options) {
  eng::sdl::RunOptions run;
  run.assets = options.assets;
  run.fullScreen = options.fullscreen;
  if (!options.screenshot.empty()) {
    run.screenshot = options.screenshot;
    run.screenshotAfter = options.screenshotAfter;
  }
  run.drawStats = drawStatsWanted();
  run.startedAt = processStart;
  return eng::sdl::runSdl(world, run);
}

}  // namespace app
