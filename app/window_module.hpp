#pragma once
// The window is a module of its own, spotless-window.so, that the executable
// loads only when a window opens (app/window_loader.cpp): SDL, its mixer and
// fonts, librsvg, cairo, pango, glib and the rest, some ninety libraries,
// would otherwise be mapped into every headless run and most of its memory.
// The module is built with the executable and takes the engine and the game
// from it: the executable exports them, and the module links only the
// window's own code (app/CMakeLists.txt).
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/windowed.hpp"

namespace app {

// What the module offers the executable, under the one name it is looked up
// by: app/windowed.hpp's two calls, and the time the process started, so
// that the start-up time counts the loading of the module too.
struct WindowModule {
  void (*prepare)(const AppOptions& options);
  int (*run)(eng::World& world, const AppOptions& options, std::shared_ptr<const eng::audio::RecipeBook> sounds,
             std::chrono::steady_clock::time_point processStart);
};

inline constexpr const char* kWindowModuleFile = "spotless-window.so";
inline constexpr const char* kWindowModuleSymbol = "spotless_window_module";

// Where the module may be, in the order tried: the install's, from the
// executable's own place (so that a moved prefix keeps its window), then
// beside the executable, as a build tree has it.
std::vector<std::filesystem::path> windowModulePlaces(const std::filesystem::path& executable);

}  // namespace app
