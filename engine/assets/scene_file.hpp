#pragma once
// Scene files: JSON descriptions of a scene's objects, read at run time.
//
//   { "objects": [
//       { "name": "Bed", "tag": "Untagged", "active": true,
//         "position": [0, -1, 0], "rotation": 0, "scale": [1, 1, 1],
//         "components": [
//           { "type": "Sprite", "resource": "Scene1/Bed", "order": 2 },
//           { "type": "BoxCollider", "size": [6, 3], "enabled": false },
//           { "type": "Button", "target": "scene1", "component": "scene1",
//             "operation": "CleanButton", "arg": 1 } ],
//         "children": [ ... ] } ] }
//
// Component fields are those the registry lists for the type, and every
// component takes "enabled" (default true); a reference
// to another object is its name (or a path "Parent/Child") in the same file.
// A file is checked whole before anything is built: every fault is reported
// with the file, the object and the field, and nothing of a bad file is built.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace eng::assets {

// Reads and checks a scene file; returns what builds it, or an empty function
// after logging every fault found.
World::SceneBuild readScene(const std::filesystem::path& file, Log& log);

// A scene source for World::setSceneSource: scene "X" is `folder`/X.json.
World::SceneSource sceneFolder(std::filesystem::path folder);

// The build list: a JSON array of scene names, in build-index order.
std::vector<std::string> readSceneList(const std::filesystem::path& file, Log& log);

}  // namespace eng::assets
