#pragma once
// Where scene files come from: a list of folders searched in order, so a
// test's own folder of small scenes can stand beside the game's.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/scene_file.hpp"
#include "engine/core/world.hpp"

namespace app {

class SceneFolders {
 public:
  explicit SceneFolders(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  // The file of scene `name` in the first folder that has one.
  std::optional<std::filesystem::path> find(const std::string& name) const;
  // The sprites that scene `name` draws, active or not, as its file places
  // them (for art made or fetched ahead); none when it has no file or a bad
  // one, which is logged.
  std::vector<eng::assets::SceneSprite> sprites(const std::string& name, eng::Log& log) const;
  // Every scene file of every folder, folder by folder, each sorted by name.
  std::vector<std::filesystem::path> files() const;
  // For World::setSceneSource.
  eng::World::SceneSource source() const;

  // The scene list file does not describe a scene.
  static constexpr const char* kListFile = "list.json";

 private:
  std::vector<std::filesystem::path> folders_;
};

// The names of the scene files of one folder, sorted.
std::vector<std::string> sceneNamesIn(const std::filesystem::path& folder);

}  // namespace app
