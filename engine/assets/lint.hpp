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
// need of each component type in it (eng::SceneNeed): those about the scene
// once per type, those about a component's own fields on every component.
// It also checks the buttons' touch areas: each big enough for a finger,
// and no thing that answers a press over the middle of another that moves
// with it. An optional family of which no member exists is a warning;
// everything else found is a fault that names the type (and its object) and
// what it needs. Uses the global registry.
std::vector<LintFinding> lintScene(const std::filesystem::path& file);

}  // namespace eng::assets
