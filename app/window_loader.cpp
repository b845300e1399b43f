// The executable's side of app/windowed.hpp: the window module is loaded
// when a window is first asked for, and its calls are passed on.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "app/options.hpp"
#include "app/window_module.hpp"
#include "app/windowed.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {

// Taken while the program starts, so that the start-up time counts the
// whole bootstrap and the loading of the module, not only the window.
const auto processStart = std::chrono::steady_clock::now();

struct Loaded {
  const WindowModule* module = nullptr;
  std::string fault;  // why there is no module
};

Loaded load(const AppOptions& options) {
  std::string tried;
  for (const fs::path& file : windowModulePlaces(options.executable)) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
      tried += "\n  " + file.string();
      continue;
    }
    // Bound now, so that a library the module needs and cannot find is
    // said here, not met in the middle of a frame.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {nullptr, "spotless: the window module does not load: " + std::string(dlerror())};
    auto* module = static_cast<const WindowModule*>(dlsym(handle, kWindowModuleSymbol));
    if (!module) return {nullptr, "spotless: " + file.string() + " is not this game's window module"};
    if (options.verbose) std::printf("window: %s\n", file.c_str());
    return {module, ""};
  }
  return {nullptr, std::string("spotless: no window module (") + kWindowModuleFile + ") in:" + tried +
                       "\nWithout it the game runs only with --headless or --lint."};
}

const Loaded& loaded(const AppOptions& options) {
  static const Loaded once = load(options);
  return once;
}

}  // namespace

std::vector<fs::path> windowModulePlaces(const fs::path& executable) {
  const fs::path bin = executable.parent_path();
  return {(bin / SPOTLESS_INSTALLED_WINDOW_MODULE / kWindowModuleFile).lexically_normal(), bin / kWindowModuleFile};
}

void prepareWindow(const AppOptions& options) {
  if (const WindowModule* module = loaded(options).module) module->prepare(options);
}

int runWindowed(eng::World& world, const AppOptions& options, std::shared_ptr<const eng::audio::RecipeBook> sounds) {
  const Loaded& window = loaded(options);
  if (!window.module) {
    std::fprintf(stderr, "%s\n", window.fault.c_str());
    return 1;
  }
  return window.module->run(world, options, std::move(sounds), processStart);
}

}  // namespace app
