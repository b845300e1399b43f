#pragma once
// Where the game's own files come from: a folder on the desktop and in the
// tests, the package's assets on a phone. Every read of a scene, a shared
// part, the scene list, a sound recipe, a sprite's art and the ads config
// goes through the one source in use, by the path the game composes under
// its assets folder. The player's own files (the stored settings, a session
// script, a recording) are not assets: they are read and written as files.
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class AssetFiles {
 public:
  virtual ~AssetFiles() = default;

  // Reads the whole file into `bytes`. Returns an empty string on success,
  // else what went wrong, such as "cannot be opened (No such file or
  // directory)" or "is a directory, not a file"; the caller names the file.
  virtual std::string read(const std::filesystem::path& file, std::string& bytes) const = 0;
  // Whether `file` is there to be read.
  virtual bool has(const std::filesystem::path& file) const = 0;
  // The names of the files directly in `folder`, sorted; folders inside it
  // are not listed (a package's asset folders list none either). Returns an
  // empty string, or why the folder cannot be listed.
  virtual std::string list(const std::filesystem::path& folder, std::vector<std::string>& names) const = 0;
};

// The source in use: a FolderFiles unless a platform chose another.
AssetFiles& assetFiles();
// Chosen once at start-up, before anything is read (art is read on worker
// threads); nullptr goes back to the folder source.
void useAssetFiles(AssetFiles* files);

}  // namespace eng
