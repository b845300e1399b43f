#pragma once
// The browser's game loop, one frame per animation frame of the page: run
// a frame of the world (real time, at most 0.1 s, so a stall does not fling
// things across the room), play its sounds, draw. The mouse and each finger
// reach the engine as its one pointer; Escape and the browser's back button
// are the back key. The game's time and sound stop while the page is hidden
// or an ad covers the game. The stored settings file lives in the browser's
// local storage between visits. The sprites come over the network, each
// scene's when the game names it; the sounds are made, and the game's font
// fetched, once the first screen is up.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/web/scene_art_fetch.hpp"

namespace eng {
class World;
}
namespace eng::audio {
class RecipeBook;
}

namespace eng::web {

struct RunOptions {
  std::filesystem::path assets = "/assets";  // sprites/ and sounds/ inside
  std::filesystem::path settingsFile;        // kept in local storage
  // The sound recipes as read at start-up; without them the page reads the
  // sounds folder itself.
  std::shared_ptr<const audio::RecipeBook> sounds;
  // Fetches the art of each scene the game names; none: the sprites are
  // all in the page's files already.
  SceneArtFetch* art = nullptr;
  std::string applicationId;  // the app's id in the stores (Platform::applicationId)
};

// Hands `world` to the page's frame loop and returns at once; the world
// lives on as long as the page.
void runWeb(World& world, const RunOptions& options);

// Before the world reads its settings: the stored copy from local storage.
void restoreSettings(const std::filesystem::path& settingsFile);

}  // namespace eng::web
