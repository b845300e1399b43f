#pragma once
// Draws the world: every sprite, image, text and particle effect of the
// active objects, in the draw list's order. Everything is kept to the play
// view but the sprites that show beyond it (backdrops, and what is pinned to
// the screen's corners), which reach as far as the window shows. The frame's pictures are placed first, so that all
// the art it lacks can be read and rasterised together before anything is
// drawn. What lies under an opaque picture that covers the whole view (a
// room's backdrop, a close-up over the room) is not drawn, since it would
// not be seen: the driver may draw each pixel on the processor.
#include <optional>
#include <vector>

#include "engine/backends/common/draw_list.hpp"
#include "engine/backends/sdl/art_cache.hpp"
#include "engine/backends/common/letterbox.hpp"
#include "engine/backends/common/sprite_placement.hpp"
#include "engine/backends/sdl/stretch_cache.hpp"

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

  // Over the backdrop colour, unless a picture covers all that is shown.
  void draw(const World& world, const ViewMapping& view, Color backdrop);
  // The area the last frame's sprites and texts were drawn over, in
  // pictures: 1 is the letterboxed picture once, 3 three pictures' worth.
  double coverage() const { return coverage_; }
  // The share of frames drawn with a picture covering the whole view.
  double coveredShare() const { return frames_ ? double(coveredFrames_) / double(frames_) : 0; }

 private:
  struct Drawable : DrawItem {
    bool shown = false;  // a sprite that reaches the picture
    bool wide = false;   // drawn beyond the play view
    Placement placement{};
    ArtRequest art{};
  };

  void readArt();
  void placeSprites(const Camera& camera, const ViewMapping& view);
  void placeSprite(Drawable& d, const Camera& camera, const ViewMapping& view);
  // The last opaque picture that covers all that is shown, if any.
  std::optional<size_t> cover();
  const Rect& clipOf(const Drawable& d) const { return d.wide ? shown_ : viewport_; }
  void clipTo(const Rect& area);
  void drawSprite(const Drawable& d);
  void drawText(const Text& text, bool pressed, const Camera& camera, const ViewMapping& view);

  SDL_Renderer* renderer_;
  ArtCache& art_;
  TextPainter& text_;
  ParticlePainter& particles_;
  StretchCache stretches_;
  std::vector<Drawable> drawables_;
  std::vector<const std::string*> unread_;
  std::vector<ArtRequest> requests_;
  Rect viewport_{}, shown_{};
  const Rect* clip_ = nullptr;  // the area drawing is kept to now
  double covered_ = 0;          // output pixels drawn over this frame
  double coverage_ = 0;
  long frames_ = 0, coveredFrames_ = 0;
};

}  // namespace eng::sdl
