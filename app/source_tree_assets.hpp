#pragma once
// A binary in its build tree finds the source tree's assets through a file
// that the build writes beside it (app/CMakeLists.txt), so that no path of
// the build machine is compiled into the program and two builds of one
// commit in different folders make the same executable. An installed copy
// has no such file.
#include <filesystem>
#include <optional>

namespace app {

inline constexpr const char* kSourceAssetsFile = "source-assets";

// The folder named in `bin`/source-assets, or none.
std::optional<std::filesystem::path> sourceTreeAssets(const std::filesystem::path& bin);

}  // namespace app
