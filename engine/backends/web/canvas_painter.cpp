/*
 * Draws the world's gathered items on the browser's canvas. Each frame first checks whether the
 * sprites' pictures are settled, and may return there with the canvas untouched; otherwise it
 * walks the list between beginFrame() and endFrame() and puts the overlay on top. What is known of
 * each picture sits in one map by resource name, shared by the settling check and the drawing.
 */
#include "engine/backends/web/canvas_painter.hpp"

#include <cmath>

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"

namespace eng::web {

CanvasPainter::CanvasPainter(std::filesystem::path spritesFolder, Log& log)
    : root_(std::move(spritesFolder)), log_(log) {}

// A picture's size is known once its file is read; until the browser has
// decoded it, it is asked again each frame.
const CanvasPainter::Art& CanvasPainter::art(const std::string& resource) {
  // A first request inserts an entry that is still Loading and so goes on to ask. Any other state
  // is final and answered from the map, which is why a missing picture is logged once.
  Art& a = arts_[resource];
  if (a.state != ArtState::Loading) return a;
  std::string file = fileOf(resource);
  Vec2 pixels;
  // At 100 pixels per unit, a 250 x 80 picture measures 2.5 x 0.8 units. Until a size is known the
  // entry keeps 1 x 1.
  a.state = artSize(file, pixels);
  if (a.state == ArtState::Missing)
    log_.error("sprite art \"" + resource + "\" is missing (" + file + ")");
  else if (pixels.x > 0 && pixels.y > 0)
    a.units = pixels * (1 / kPixelsPerUnit);
  return a;
}

std::string CanvasPainter::fileOf(const std::string& resource) const { return (root_ / (resource + ".svg")).string(); }

// Asks the page only about pictures it has not finished with.
bool CanvasPainter::allSettled() {
  // The loop carries on past an unsettled picture, so that all of them are asked about in the same
  // frame.
  bool all = true;
  for (const DrawItem& d : items_) {
    if (d.kind != DrawKind::Sprite) continue;
    const std::string& resource = static_cast<const Sprite*>(d.component)->resource;
    if (resource.empty()) continue;
    Art& a = arts_[resource];
    if (!a.settled) a.settled = artSettled(fileOf(resource));
    all &= a.settled;
  }
  return all;
}

bool CanvasPainter::draw(const World& world, const ViewMapping& view) {
  const Camera& camera = world.camera();
  gatherDrawItems(world, items_);
  // Before the first whole frame there is nothing worth keeping up, so the scene is drawn with
  // whatever pictures are there.
  drew_ = allSettled() || !drawnWhole_;
  if (!drew_) return false;
  viewport_ = view.viewport();
  shown_ = view.shown();
  // The rectangles have new values at the same addresses, and keepTo() compares addresses; without
  // this reset it could skip a clip that has changed.
  clip_ = nullptr;
  beginFrame(shown_);
  bool complete = true;
  for (const DrawItem& d : items_) {
    switch (d.kind) {
      case DrawKind::Sprite: complete &= drawSprite(*static_cast<const Sprite*>(d.component), d, camera, view); break;
      case DrawKind::Text:
        keepTo(viewport_);
        drawText(*static_cast<const Text*>(d.component), d.pressed, camera, view);
        break;
      case DrawKind::Particles:
        keepTo(viewport_);
        stampParticles(*static_cast<const ParticleEffect*>(d.component), camera, view, particles_, stamps_);
        for (const ParticleStamp& s : stamps_) drawParticle(s);
        break;
    }
  }
  endFrame();
  overlay_.draw(world, view);
  // Never goes back to false: after one whole frame, unsettled pictures hold the canvas as it is.
  drawnWhole_ = drawnWhole_ || complete;
  return complete;
}

// A size with a zero side takes the art's own size.
bool CanvasPainter::drawSprite(const Sprite& sprite, const DrawItem& item, const Camera& camera,
                               const ViewMapping& view) {
  if (sprite.color.a <= 0 || item.fill <= 0 || sprite.resource.empty()) return true;
  const Art& a = art(sprite.resource);
  // Counts as complete, like an invisible or out-of-area sprite, or one missing file would keep
  // the first whole frame from ever being reached.
  if (a.state == ArtState::Missing) return true;
  Vec2 units = sprite.size.x > 0 && sprite.size.y > 0 ? sprite.size : a.units;
  Pose pose = poseOf(sprite.object());
  if (item.pressed) pose.position.y -= PressLooks::kDip;
  Color color = item.pressed ? pressedShade(sprite.color) : sprite.color;
  ArtDraw d{
      placePicture(pose, units, sprite.pivot, sprite.flipX, item.fill, camera, view), color, {}, sprite.textureOffset};
  const Rect& area = sprite.beyondPlayView ? shown_ : viewport_;
  if (!mayShow(d.placement, area)) return true;
  keepTo(area);
  if (sprite.tiled) {
    float k = outputPerUnit(camera, view);
    // Tiles follow the art's own size, not the sprite's: art 0.5 units wide at scale 2, with 80
    // output pixels per unit, repeats every 80 pixels. The absolute value keeps a mirrored
    // object's tiles positive.
    d.tile = {a.units.x * std::abs(pose.scale.x) * k, a.units.y * std::abs(pose.scale.y) * k};
  }
  return drawArt(fileOf(sprite.resource), d);
}

// Pass only rectangles that outlive the frame's drawing, as the members do, since the address is
// kept for the next comparison.
void CanvasPainter::keepTo(const Rect& area) {
  if (clip_ == &area) return;
  clip_ = &area;
  clipTo(area);
}

void CanvasPainter::drawText(const Text& text, bool pressed, const Camera& camera, const ViewMapping& view) {
  if (text.color.a <= 0 || text.size <= 0 || text.text.empty()) return;
  Pose pose = poseOf(text.object());
  if (pressed) pose.position.y -= PressLooks::kDip;
  float letters = text.size * std::abs(pose.scale.y) * outputPerUnit(camera, view);
  Vec2 at = view.logicalToOutput(camera.worldToScreen(pose.position));
  // The qualifier is needed, because a bare drawText would find this method and hide the free
  // function.
  web::drawText(text.text, at, letters, -pose.rotation, pressed ? pressedShade(text.color) : text.color);
}

}  // namespace eng::web
