/*
 * Holds the program's one pointer to the asset source in use, which starts at a built-in folder
 * source and is never null.
 */
#include "engine/platform/asset_files.hpp"

#include "engine/platform/folder_files.hpp"

namespace eng {

namespace {

FolderFiles folderFiles;
AssetFiles* current = &folderFiles;

}  // namespace

AssetFiles& assetFiles() { return *current; }

void useAssetFiles(AssetFiles* files) { current = files ? files : &folderFiles; }

}  // namespace eng
