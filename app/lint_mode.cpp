#include "app/lint_mode.hpp"

#include <cstdio>

#include "app/bootstrap.hpp"
#include "engine/assets/lint.hpp"

namespace app {

namespace {

// Paths relative to where the linter runs read best in a terminal, unless
// they climb out of it.
std::string shown(const std::filesystem::path& file) {
  std::error_code ec;
  auto relative = std::filesystem::proximate(file, ec);
  bool climbs = !relative.empty() && *relative.begin() == "..";
  return (ec || climbs ? file : relative).string();
}

}  // namespace

int runLint(const AppOptions& options) {
  SceneFolders folders = sceneFoldersOf(options);
  std::vector<std::filesystem::path> files;
  if (options.lintScene.empty()) {
    files = folders.files();
  } else if (auto file = folders.find(options.lintScene)) {
    files.push_back(*file);
  } else {
    std::fprintf(stderr, "spotless: no scene file \"%s.json\" to lint\n", options.lintScene.c_str());
    return 2;
  }
  if (files.empty()) {
    // A wrong folder must not pass a check.
    std::fprintf(stderr, "spotless: no scene files to lint in %s\n", options.assets.string().c_str());
    return 2;
  }

  int faults = 0;
  for (const auto& file : files) {
    for (auto& finding : eng::assets::lintScene(shown(file))) {
      bool fault = finding.severity == eng::assets::LintFinding::Severity::Fault;
      faults += fault;
      std::printf("%s%s\n", fault ? "" : "warning: ", finding.text.c_str());
    }
  }
  return faults > 0 ? 1 : 0;
}

}  // namespace app
