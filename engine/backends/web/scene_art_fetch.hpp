#pragma once
// The art of the scenes after the first comes over the network, not with the
// page: when the game names the scene it will open next, the page fetches
// the art that the scene's file names, so that it arrives during the
// loading screen; a load waits until it has come. The page fetches it by
// folder, one file for each folder of sprites, retries a fetch that fails
// and then names it in an error, after which the scene opens without it.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/scene_file.hpp"

namespace eng::web {

class SceneArtFetch {
 public:
  // The sprites of a scene by its name; empty when it has none or no file.
  using SceneSprites = std::function<std::vector<assets::SceneSprite>(const std::string& scene)>;

  SceneArtFetch(std::filesystem::path spritesFolder, SceneSprites sprites);

  // A scene named before the first screen is up is fetched once it is:
  // that screen's first frame has only its own work to wait for.
  void prepare(const std::string& scene);
  void firstScreenUp();
  // Whether every picture of the scene has come or will not come; asking
  // starts the fetch of what has not.
  bool ready(const std::string& scene);

 private:
  // The scene's art files, one a line, read from its file once.
  const std::string& filesOf(const std::string& scene);

  std::filesystem::path folder_;
  SceneSprites sprites_;
  std::map<std::string, std::string, std::less<>> files_;
  bool up_ = false;
  std::vector<std::string> held_;  // named before the first screen was up
};

}  // namespace eng::web
