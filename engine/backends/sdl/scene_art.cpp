/*
 * Ties the making and releasing of a scene's art to the drawn frames: beforeDraw notices a new
 * scene by comparing its name with the last one drawn, and afterDraw, which must follow it,
 * records the count and releases old art only for such a first frame.
 */
#include "engine/backends/sdl/scene_art.hpp"

#include "engine/core/world.hpp"
#include "engine/backends/common/sprite_placement.hpp"

namespace eng::sdl {

void SceneArt::prepare(const std::string& scene, const World& world, const ViewMapping& view) {
  if (!sprites_) return;
  float perUnit = outputPerUnit(world.camera(), view);
  std::vector<AheadArt> arts;
  for (const assets::SceneSprite& s : sprites_(scene))
    arts.push_back({s.resource, s.size, {s.scale.x * perUnit, s.scale.y * perUnit}, s.tiled});
  art_.prepareAhead(scene, std::move(arts));
}

void SceneArt::beforeDraw(const World& world) {
  entering_ = world.sceneName() != drawn_;
  if (!entering_) {
    art_.collectAhead();
    return;
  }
  drawn_ = world.sceneName();
  if (art_.preparing(drawn_)) art_.finishAhead();
  art_.beginScene(drawn_);
  // The counter is not reset between scenes, so afterDraw subtracts this starting value: 12 before
  // and 15 after records 3.
  rasterisedBefore_ = art_.rasterisedWhileDrawing();
}

void SceneArt::afterDraw() {
  if (!entering_) return;
  entries_.push_back({drawn_, art_.rasterisedWhileDrawing() - rasterisedBefore_});
  art_.releaseLeftBehind();
}

std::string SceneArt::summary() const {
  std::string line = "art rasterised in a scene's first frame:";
  for (size_t i = 0; i < entries_.size(); ++i)
    line += (i ? ", " : " ") + entries_[i].scene + " " + std::to_string(entries_[i].rasterisedInFirstFrame);
  return line;
}

}  // namespace eng::sdl
