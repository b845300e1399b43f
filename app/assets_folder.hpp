#pragma once
// Where the game's assets are, looked for in this order:
//   1 the folder given with --assets;
//   2 $SPOTLESS_ASSETS;
//   3 the installed share/spotless, found from the executable's own place,
//     so that an installed copy works wherever its prefix is moved;
//   4 the source tree's assets, for a binary that runs from its build tree:
//     the build names them in a file beside it (app/source_tree_assets.hpp).
// A folder counts when it holds the scene list. A folder that was asked for
// (1 or 2) is the only one tried, so a wrong one is reported, not replaced.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AssetsSearch {
  std::optional<std::filesystem::path> given{};          // --assets
  std::optional<std::filesystem::path> inEnvironment{};  // $SPOTLESS_ASSETS
  std::filesystem::path executable{};                    // this program's file
};

struct AssetsFound {
  std::optional<std::filesystem::path> folder;  // none: no folder counts
  std::string origin;                           // why this folder was taken
  std::vector<std::string> tried;               // each folder looked at, and why
};

AssetsFound findAssets(const AssetsSearch& search);

// The running program's file, with links resolved; `argv0` when the system
// does not say.
std::filesystem::path thisExecutable(const char* argv0);

// What the command line prints for a folder found or for none: "assets:
// FOLDER (ORIGIN)", or the folders tried and how to name the right one.
std::string describe(const AssetsFound& found);

}  // namespace app
