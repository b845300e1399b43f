/*
 * Tells the page which SVG files a scene needs, as a list with one path per line, built once per
 * scene. Scenes prepared before the first screen is up are held, then sent in the order they came.
 */
#include "engine/backends/web/scene_art_fetch.hpp"

#include <set>
#include <utility>

#include <emscripten.h>

namespace eng::web {

namespace {

// clang-format off
EM_JS(void, js_set_art_folder, (const char* folder), { SpotlessPage.art.setFolder(UTF8ToString(folder)); });
EM_JS(int, js_fetch_art, (const char* files), { return SpotlessPage.art.fetchFor(UTF8ToString(files)) ? 1 : 0; });
// clang-format on

}  // namespace

SceneArtFetch::SceneArtFetch(std::filesystem::path spritesFolder, SceneSprites sprites)
    : folder_(std::move(spritesFolder)), sprites_(std::move(sprites)) {
  js_set_art_folder(folder_.c_str());
}

void SceneArtFetch::prepare(const std::string& scene) {
  if (!up_)
    held_.push_back(scene);
  else
    js_fetch_art(filesOf(scene).c_str());
}

void SceneArtFetch::firstScreenUp() {
  up_ = true;
  // up_ has to be set before this, or prepare() would only hold the scenes again. The exchange
  // empties the list, so each is sent once.
  for (const std::string& scene : std::exchange(held_, {})) prepare(scene);
}

// Asks at once, even while prepare() is still holding scenes back.
bool SceneArtFetch::ready(const std::string& scene) { return js_fetch_art(filesOf(scene).c_str()) != 0; }

const std::string& SceneArtFetch::filesOf(const std::string& scene) {
  auto known = files_.find(scene);
  if (known != files_.end()) return known->second;
  // The set drops duplicates: two sprites using "a" and one using "b" give two lines.
  std::set<std::string> files;
  if (sprites_)
    for (const assets::SceneSprite& s : sprites_(scene))
      if (!s.resource.empty()) files.insert((folder_ / (s.resource + ".svg")).string());
  std::string lines;
  for (const std::string& f : files) lines += f + "\n";
  return files_.emplace(scene, std::move(lines)).first->second;
}

}  // namespace eng::web
