#pragma once
// The assets as plain files under a folder: the desktop's and the tests'
// source. Paths are taken as given (the assets folder joined with the path
// inside it), so every message names the file a person can go and look at.
#include "engine/platform/asset_files.hpp"

namespace eng {

class FolderFiles : public AssetFiles {
 public:
  std::string read(const std::filesystem::path& file, std::string& bytes) const override;
  bool has(const std::filesystem::path& file) const override;
  std::string list(const std::filesystem::path& folder, std::vector<std::string>& names) const override;
};

}  // namespace eng
