#pragma once
// Draws the world: every sprite, image, text and particle effect of the
// active objects, in the draw list's order. Nothing is drawn outside the
// letterboxed picture. The frame's pictures are placed first, so that all
// the art it lacks can be read and rasterised together before anything is
// drawn.
#include <vector>

#include "engine/platform/common/draw_list.hpp"
#include "engine/platform/sdl/art_cache.hpp"
#include "engine/platform/common/letterbox.hpp"
#include "engine/platform/common/sprite_placement.hpp"

struct SDL_Renderer;

namespace eng {
class Component;
class World;
class Sprite;
class Text;
}  // namespace eng

namespace eng::sdl {

class TextPainter;
class ParticlePainter;

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, ArtCache& art, TextPainter& text, ParticlePainter& particles);

  void draw(const World& world, const ViewMapping& view);

 private:
  struct Drawable : DrawItem {
    bool shown = false;        // a sprite that reaches the picture
    Placement placement{};
    ArtRequest art{};
  };

  void readArt();
  void placeSprites(const Camera& camera, const ViewMapping& view);
  void placeSprite(Drawable& d, const Camera& camera, const ViewMapping& view);
  void drawSprite(const Drawable& d);
  void drawText(const Text& text, const Camera& camera, const ViewMapping& view);

  SDL_Renderer* renderer_;
  ArtCache& art_;
  TextPainter& text_;
  ParticlePainter& particles_;
  std::vector<Drawable> drawables_;
  std::vector<const std::string*> unread_;
  std::vector<ArtRequest> requests_;
};

}  // namespace eng::sdl
