#pragma once
// Shared scene parts: the objects that many scene files repeat, kept once in
// a part file and included where they stand, with overrides. Used by the
// scene-file reader; see scene_file.hpp for the format.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng::assets {

// Parts may include parts, down to this many levels below the scene.
constexpr int kMaxPartDepth = 8;

// Why `name` cannot name a file inside an assets folder (a part in the
// scenes folder, a sprite's art in the sprites folder), or "" when it can:
// a non-empty relative path, without ".." or a root.
std::string whyNotAPathInside(std::string_view name);

// Applies an include entry's "overrides" to a fresh copy of the part's
// objects. A key is the path of one of the part's own objects ("Arrow21",
// "Panel/Close"); its value sets object fields and, under a component type's
// name, that component's fields. Only what the part already spells out can
// be overridden, so a misspelt name is a fault, not a silent no-op. Returns
// one text per fault.
std::vector<std::string> applyOverrides(nlohmann::json& partObjects, const nlohmann::json& overrides);

}  // namespace eng::assets
