#pragma once
// Start-up, the same for every mode: the component types, the build list,
// the scene folders, the stored settings, the seed and the clip lengths.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/scene_folders.hpp"
#include "engine/ads/simulated_network.hpp"
#include "engine/audio/recipe_book.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/prefs/store.hpp"

namespace app {

// The engine's and the game's component types, by the names scene files use.
void registerTypes();

// The scenes by build index: the assets' list, then --scene-dir's others.
std::vector<std::string> buildListOf(const AppOptions& options, eng::Log& log);

// --scene-dir first, then the assets' scenes.
SceneFolders sceneFoldersOf(const AppOptions& options);

class Bootstrap {
 public:
  explicit Bootstrap(const AppOptions& options);
  Bootstrap(const Bootstrap&) = delete;
  Bootstrap& operator=(const Bootstrap&) = delete;

  eng::World& world() { return world_; }
  // The sound recipes, read once: the world's clip lengths come from them,
  // and a window's sound takes them from here.
  const std::shared_ptr<const eng::audio::RecipeBook>& sounds() const { return sounds_; }
  // Loads --scene, else the scene at build index 0; false, having said why,
  // when it does not load.
  bool loadStartScene();

 private:
  AppOptions options_;
  // The device the world has until a window or a page gives it theirs: it
  // knows the game's id. Declared before the world, which points at it.
  eng::HeadlessPlatform platform_;
  // Declared before the world, which points at it; none for scratch
  // settings, which the world keeps in a file of its own and removes.
  std::optional<eng::prefs::Store> settings_;
  eng::ads::SimulatedNetwork ads_;  // likewise
  bool adCovering_ = false;
  eng::World world_;
  std::shared_ptr<const eng::audio::RecipeBook> sounds_;
};

}  // namespace app
