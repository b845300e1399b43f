#pragma once
// The desktop window: the SDL backend opens it, draws the world, feeds it
// input and runs the frames (windowed_sdl.cpp), in the window module that
// the executable loads only when a window opens (window_loader.cpp,
// window_module.hpp). A build without the SDL backend links
// windowed_headless.cpp instead, which says so.

#include <memory>

namespace eng {
class World;
}
namespace eng::audio {
class RecipeBook;
}

namespace app {

struct AppOptions;

// Starts, while the game loads, what the window will ask for first: the
// name of the OpenGL driver, for the automatic renderer.
void prepareWindow(const AppOptions& options);

// Plays `world`, its start scene loaded, until the player quits, with the
// sound recipes read at start-up; returns the process's exit code.
int runWindowed(eng::World& world, const AppOptions& options, std::shared_ptr<const eng::audio::RecipeBook> sounds);

}  // namespace app
