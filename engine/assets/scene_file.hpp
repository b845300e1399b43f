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
// to another object is its name (or a path "Parent/Child") in the same scene.
//
// Shared parts. An entry of any object list may include a part instead of
// describing an object; the part's objects stand there, in its order:
//
//     { "include": "parts/level_frame",
//       "overrides": { "Arrow21": { "position": [1, 2] },
//                      "NextButton": { "Button": { "target": "scene2", "component": "scene2" } } } }
//
// Part NAME is the file NAME.json beside the scene file (the scenes folder),
// with the same "objects" array; NAME stays inside that folder. Parts may
// include parts (no cycles, at most kMaxPartDepth levels). An override key is
// the path of one of the part's own objects; its value sets object fields
// and, under a component type's name, that component's fields, and only
// those the part spells out. References inside a part are names in the whole
// scene, so a part's buttons may target the including scene's objects.
//
// Limits. Every number is finite and within ±kMaxMagnitude (1e6): positions,
// sizes, offsets, angles, orders and integers alike. A ParticleEffect's
// "count" is 0..kMaxParticles (500), its "lifetime" kMinParticleLifetime..
// kMaxParticleSeconds (0.05..60 s), its "duration" 0..60 s and its "radius"
// 0..kMaxParticleRadius (50 units). Objects nest at most kMaxObjectDepth (32)
// levels, a root being the first, counted across the parts they come from,
// and the JSON text of a file nests at most kMaxJsonNesting (200) arrays and
// objects, as every JSON file the game reads (engine/json). A scene with its
// parts included has at most kMaxSceneObjects (1,000) objects and
// kMaxSceneComponents (2,000) components, and reads at most kMaxSceneBytes
// (1 MiB) of text, a part counted each time it is included: parts that
// include parts many times over multiply, and a scene past these is refused
// as soon as it passes them, before it costs more.
// A Sprite's "resource" names art inside the sprites folder: a relative path
// without "..".
//
// A file is checked whole, its parts included, before anything is built:
// every fault is reported with the file (and the chain of parts), the object
// and the field, and nothing of a bad file is built.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace eng::assets {

constexpr double kMaxMagnitude = 1e6;
constexpr double kMaxParticles = 500;
constexpr double kMinParticleLifetime = 0.05;
constexpr double kMaxParticleSeconds = 60;
constexpr double kMaxParticleRadius = 50;
constexpr int kMaxObjectDepth = 32;
constexpr int kMaxSceneObjects = 1000;
constexpr int kMaxSceneComponents = 2000;
constexpr size_t kMaxSceneBytes = size_t{1} << 20;

// Reads and checks a scene file; returns what builds it, or an empty function
// after logging every fault found.
World::SceneBuild readScene(const std::filesystem::path& file, Log& log);

// A sprite as its scene file places it, whether its object starts active or
// not: its art, its size in world units (zero: the art's own) and the scale
// its object and the object's parents give it.
struct SceneSprite {
  std::string resource;
  Vec2 size;
  Vec2 scale;
  bool tiled = false;
};

// Reads and checks a scene file as readScene does, for the art it will
// draw; nothing, after logging every fault, when the file is bad.
std::vector<SceneSprite> readSceneSprites(const std::filesystem::path& file, Log& log);

// A scene source for World::setSceneSource: scene "X" is `folder`/X.json.
World::SceneSource sceneFolder(std::filesystem::path folder);

// The build list: a JSON array of scene names, in build-index order.
std::vector<std::string> readSceneList(const std::filesystem::path& file, Log& log);

}  // namespace eng::assets
