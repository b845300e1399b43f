#pragma once
// The desktop game loop: poll events, run a frame of the world (real time,
// at most 0.1 s, so a stall does not fling things across the room), play
// its sounds, draw, present. The game's time and sound stop while the
// window is in the background or an ad covers the game.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/sdl/scene_art.hpp"
#include "engine/backends/sdl/sdl_window.hpp"

namespace eng {
class World;
}
namespace eng::audio {
class RecipeBook;
}

namespace eng::sdl {

struct RunOptions {
  std::filesystem::path assets = "assets";  // sprites/ and sounds/ inside
  std::string applicationId;                // the app's id in the stores (Platform::applicationId)
  // The sound recipes as read at start-up; without them the window reads
  // the sounds folder itself.
  std::shared_ptr<const audio::RecipeBook> sounds;
  WindowOptions window;
  bool fullScreen = false;
  // Save the drawn frame here once this many seconds of game time have
  // passed, then end the run.
  std::optional<std::filesystem::path> screenshot;
  double screenshotAfter = 0;
  // Print at the end: the start-up time, the draw times, the peak memory,
  // the frame intervals, the longest frames after each scene change and
  // the art held.
  bool drawStats = false;
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
  // For a recording: every frame is exactly 1/60 s of game time and takes at
  // most one input event (a press, a move, a release or the back key), the
  // rest waiting for the frames after, so that a script replays it; called
  // after each frame.
  std::function<void(World&)> recordFrame;
  // The sprites of a scene by name, so that the art of the scene the game
  // says it opens next is made ahead; without it, a scene makes its art as
  // it draws.
  SceneArt::SceneSprites sceneSprites;
};

// Plays `world` until the player or the game quits. Returns the process's
// exit code: 0, or 1 when there is no display or the screenshot fails.
int runSdl(World& world, const RunOptions& options);

}  // namespace eng::sdl
