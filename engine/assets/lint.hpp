#pragma once
// The scene linter: finds, before a player does, the names that a scene's
// components will look up and not find. It knows nothing of the game; every
// component type tells the registry what it needs (eng::SceneNeed).
#include <filesystem>
#include <string>
#include <vector>

namespace eng::assets {

struct LintFinding {
  enum class Severity { Fault, Warning } severity;
  std::string text;  // starts with the scene file's path
};

// Reads and checks the file, builds it into a scratch world (so its
// components' own start-up lookups are checked too) and then checks each
// need of each component type in it once: an object name, every member of a
// numbered family, a tag that some object must carry. An optional family
// of which no member exists is a warning. Uses the global registry.
std::vector<LintFinding> lintScene(const std::filesystem::path& file);

}  // namespace eng::assets
