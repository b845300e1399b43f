/*
 * Chooses the assets folder by probing candidates in order until one holds the scene list, noting
 * each with its reason as it goes, so that describe can print either the folder taken or the
 * places that were looked in.
 */
#include "app/assets_folder.hpp"

#include <string>

#include "app/scene_folders.hpp"
#include "app/source_tree_assets.hpp"
#include "engine/platform/asset_files.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {

bool holdsScenes(const fs::path& folder) { return eng::assetFiles().has(folder / "scenes" / SceneFolders::kListFile); }


}  // namespace

AssetsFound findAssets(const AssetsSearch& search) {
  AssetsFound found;
  // Notes the folder before testing it, so tried also names the one taken; folder and origin are
  // set only on success.
  auto consider = [&found](const fs::path& folder, std::string origin) {
    found.tried.push_back(folder.string() + " (" + origin + ")");
    if (!holdsScenes(folder)) return false;
    found.folder = folder;
    found.origin = std::move(origin);
    return true;
  };
  if (search.given) {
    consider(*search.given, "from --assets");
    return found;
  }
  if (search.inEnvironment) {
    consider(*search.inEnvironment, "from $SPOTLESS_ASSETS");
    return found;
  }
  const fs::path bin = search.executable.parent_path();
  // The normal form folds ".." by text alone, without reading the disk.
  if (consider((bin / SPOTLESS_INSTALLED_ASSETS).lexically_normal(), "installed beside the executable")) return found;
  if (std::optional<fs::path> source = sourceTreeAssets(bin))
    consider(*source, "the source tree's, for a binary in its build tree");
  return found;
}

fs::path thisExecutable(const char* argv0) {
  std::error_code ec;
  // Given an error code, a failed read returns instead of throwing, as where there is no /proc,
  // and argv0 then stands in.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  return fs::weakly_canonical(argv0, ec);
}

std::string describe(const AssetsFound& found) {
  if (found.folder) return "assets: " + found.folder->string() + " (" + found.origin + ")";
  std::string text = "spotless: no assets folder (one with scenes/" + std::string(SceneFolders::kListFile) + ") in:";
  for (const std::string& place : found.tried) text += "\n  " + place;
  return text + "\nName the folder with --assets DIR or $SPOTLESS_ASSETS.";
}

}  // namespace app
