/*
 * Turns scene names into files by trying the folders in the order given, and reads what it finds
 * through the engine's asset layer. Lookups by name go through find(), so a file in an earlier
 * folder hides one of the same name further on. files() does not, and lists both.
 */
#include "app/scene_folders.hpp"

#include "engine/assets/scene_file.hpp"
#include "engine/platform/asset_files.hpp"

namespace app {

namespace fs = std::filesystem;

std::vector<std::string> sceneNamesIn(const fs::path& folder) {
  std::vector<std::string> files, names;
  eng::assetFiles().list(folder, files);
  // The list file is told apart by comparing the whole path, which works on bare file names:
  // "Level1.json" gives "Level1", "list.json" gives nothing.
  for (const fs::path p : files)
    if (p.extension() == ".json" && p != SceneFolders::kListFile) names.push_back(p.stem().string());
  return names;
}

std::optional<fs::path> SceneFolders::find(const std::string& name) const {
  for (const fs::path& folder : folders_) {
    fs::path file = folder / (name + ".json");
    if (eng::assetFiles().has(file)) return file;
  }
  return std::nullopt;
}

std::vector<eng::assets::SceneSprite> SceneFolders::sprites(const std::string& name, eng::Log& log) const {
  auto file = find(name);
  return file ? eng::assets::readSceneSprites(*file, log) : std::vector<eng::assets::SceneSprite>{};
}

std::vector<fs::path> SceneFolders::files() const {
  std::vector<fs::path> out;
  for (const fs::path& folder : folders_)
    for (const std::string& name : sceneNamesIn(folder)) out.push_back(folder / (name + ".json"));
  return out;
}

eng::World::SceneSource SceneFolders::source() const {
  // The lambda holds its own copy of the folders, so it stays usable after this object is gone.
  return [folders = *this](eng::World& world, const std::string& name) -> eng::World::SceneBuild {
    auto file = folders.find(name);
    if (!file) {
      std::string searched;
      for (const fs::path& f : folders.folders_) searched += (searched.empty() ? "" : ", ") + f.string();
      world.log().error("no scene file \"" + name + ".json\" in " + searched);
      return {};
    }
    return eng::assets::readScene(*file, world.log());
  };
}

}  // namespace app
