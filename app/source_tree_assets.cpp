/*
 * Turns the first line of a small file in the given folder into a path.
 */
#include "app/source_tree_assets.hpp"

#include <fstream>
#include <string>

namespace app {

std::optional<std::filesystem::path> sourceTreeAssets(const std::filesystem::path& bin) {
  std::ifstream file(bin / kSourceAssetsFile);
  std::string folder;
  // A file that did not open fails getline too, so absent and empty both give none.
  if (!std::getline(file, folder) || folder.empty()) return std::nullopt;
  return std::filesystem::path(folder);
}

}  // namespace app
