#pragma once
// A scene's art made before its first frame, and let go after its last.
// When the game names the scene it will open next, its sprites (active or
// not) are read from its file and made ahead on worker threads at the size
// the window draws them now. A scene's first frame waits for what is still
// being made for it, and once it is drawn the art of the scenes left behind
// goes. Counts what each first frame still had to rasterise itself.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/scene_file.hpp"
#include "engine/backends/sdl/art_cache.hpp"
#include "engine/backends/common/letterbox.hpp"

namespace eng {
class World;
}

namespace eng::sdl {

class SceneArt {
 public:
  // The sprites of a scene by its name; empty when it has none or no file.
  using SceneSprites = std::function<std::vector<assets::SceneSprite>(const std::string& scene)>;

  SceneArt(ArtCache& art, SceneSprites sprites) : art_(art), sprites_(std::move(sprites)) {}

  void prepare(const std::string& scene, const World& world, const ViewMapping& view);
  // Around each drawn frame.
  void beforeDraw(const World& world);
  void afterDraw();

  struct Entry {
    std::string scene;
    int rasterisedInFirstFrame;
  };
  const std::vector<Entry>& entries() const { return entries_; }
  // "art rasterised in a scene's first frame: mainmenu 0, selection 0, ..."
  std::string summary() const;

 private:
  ArtCache& art_;
  SceneSprites sprites_;
  std::string drawn_;  // the scene of the last frame drawn
  bool entering_ = false;
  int rasterisedBefore_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace eng::sdl
