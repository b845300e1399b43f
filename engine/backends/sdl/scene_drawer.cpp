/*
 * Turns the world's draw items into SDL copies, one frame per call of draw. Items are gathered,
 * unread art is read, sprites are placed and their art prepared, and then the list is drawn in
 * order from the covering picture on. Each pass leaves its results in the drawables for the next,
 * so their order matters. Sprites and texts share the same copying code and both add to the area
 * that gives the frame's coverage.
 */
#include "engine/backends/sdl/scene_drawer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL2/SDL_render.h>

#include "engine/core/world.hpp"
#include "engine/backends/sdl/particle_painter.hpp"
#include "engine/backends/sdl/text_painter.hpp"

namespace eng::sdl {

namespace {

// Clamped before rounding, so 0.5 gives 128 and a value above 1 gives 255 instead of wrapping
// round.
Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The part of an upright rectangle inside the picture, in output pixels.
double areaWithin(const Rect& r, const Rect& v) {
  double w = std::min(r.x + r.w, v.x + v.w) - std::max(r.x, v.x);
  double h = std::min(r.y + r.h, v.y + v.h) - std::max(r.y, v.y);
  // Both sides are tested, since rectangles apart on both axes give two negatives, which would
  // multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

// Opaque art drawn upright and in full colour needs no blending.
void tint(ArtTexture art, Color color, bool upright) {
  bool unblended = art.opaque && color.a >= 1 && upright;
  // Blend mode and modulation stay on a texture between copies, and sprites may share one, so all
  // three are set before each copy.
  SDL_SetTextureBlendMode(art.texture, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(art.texture, byte(color.r), byte(color.g), byte(color.b));
  SDL_SetTextureAlphaMod(art.texture, byte(color.a));
}

// An upright picture, drawn through the stretch cache.
void copyUpright(SDL_Renderer* renderer, StretchCache& stretches, ArtTexture art, const SDL_Rect& source,
                 const SDL_FRect& target, Color color) {
  StretchCache::Piece piece = stretches.fit(art.texture, source, target);
  tint({piece.texture, art.opaque}, color, true);
  SDL_RenderCopyF(renderer, piece.texture, &piece.source, &target);
}

void copy(SDL_Renderer* renderer, StretchCache& stretches, ArtTexture art, const Placement& p, Color color) {
  int w = 0, h = 0;
  SDL_QueryTexture(art.texture, nullptr, nullptr, &w, &h);
  // `sourceWidth` is a share of the texture's width, taken from the left: 200 pixels at 0.25 give
  // 50. One column is kept at least, so that a tiny share does not make an empty source.
  SDL_Rect source{0, 0, std::max(1, int(std::lround(w * p.sourceWidth))), h};
  SDL_FRect target{p.target.x, p.target.y, p.target.w, p.target.h};
  if (upright(p.angle) && !p.mirrorX && !p.mirrorY) return copyUpright(renderer, stretches, art, source, target, color);
  SDL_FPoint centre{p.centre.x, p.centre.y};
  int flip = (p.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (p.mirrorY ? SDL_FLIP_VERTICAL : 0);
  tint(art, color, upright(p.angle));
  SDL_RenderCopyExF(renderer, art.texture, &source, &target, p.angle, &centre, SDL_RendererFlip(flip));
}

// The art slid by `offset` (shares of its size) inside its own rectangle,
// wrapping round: up to four pieces, each a part of the texture copied to
// the matching part of the rectangle. Upright pictures only; a turned one
// draws unshifted.
void copyWrapped(SDL_Renderer* renderer, StretchCache& stretches, ArtTexture art, const Placement& p, Color color,
                 Vec2 offset) {
  // Only the fraction counts: 1.25 and -0.75 both give 0.25.
  float u = offset.x - std::floor(offset.x), v = offset.y - std::floor(offset.y);
  if ((u == 0 && v == 0) || !upright(p.angle) || p.mirrorX || p.mirrorY || p.sourceWidth < 1)
    return copy(renderer, stretches, art, p, color);
  int w = 0, h = 0;
  SDL_QueryTexture(art.texture, nullptr, nullptr, &w, &h);
  // Along each axis: the texture from the offset to its end, then from its start.
  const float xs[3] = {u, 1, 1 + u}, ys[3] = {v, 1, 1 + v};
  // With u 0.25 and v 0, the first piece takes the texture from 0.25 to its end and fills the left
  // 0.75 of the target; the next takes the first 0.25 and fills the rest. The second row has no
  // height and is skipped.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      float from = xs[i], to = xs[i + 1], top = ys[j], bottom = ys[j + 1];
      if (to <= from || bottom <= top) continue;
      float sx = from - std::floor(from), sy = top - std::floor(top);
      SDL_Rect source{int(std::lround(sx * w)), int(std::lround(sy * h)),
                      std::max(1, int(std::lround((to - from) * w))),
                      std::max(1, int(std::lround((bottom - top) * h)))};
      SDL_FRect target{p.target.x + (from - u) * p.target.w, p.target.y + (top - v) * p.target.h,
                       (to - from) * p.target.w, (bottom - top) * p.target.h};
      copyUpright(renderer, stretches, art, source, target, color);
    }
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, ArtCache& art, TextPainter& text, ParticlePainter& particles)
    : renderer_(renderer), art_(art), text_(text), particles_(particles), stretches_(renderer) {}

void SceneDrawer::readArt() {
  unread_.clear();
  for (const Drawable& d : drawables_)
    if (d.kind == DrawKind::Sprite) {
      const std::string& resource = static_cast<const Sprite*>(d.component)->resource;
      // Points at the sprite's own string, so the list serves only the read below and is rebuilt
      // each frame. Unread art used by two sprites is listed twice.
      if (!resource.empty() && !art_.isRead(resource)) unread_.push_back(&resource);
    }
  art_.read(unread_);
}

void SceneDrawer::placeSprites(const Camera& camera, const ViewMapping& view) {
  requests_.clear();
  for (Drawable& d : drawables_)
    if (d.kind == DrawKind::Sprite) {
      placeSprite(d, camera, view);
      if (d.shown) requests_.push_back(d.art);
    }
  art_.prepare(requests_);
}

// A size with a zero side takes the art's own size.
void SceneDrawer::placeSprite(Drawable& d, const Camera& camera, const ViewMapping& view) {
  const Sprite& sprite = *static_cast<const Sprite*>(d.component);
  // Cleared first, so that each early return leaves the sprite out of the frame. `wide` must be
  // set before clipOf is asked below.
  d.shown = false;
  d.wide = sprite.beyondPlayView;
  if (sprite.color.a <= 0 || d.fill <= 0 || sprite.resource.empty()) return;
  Vec2 own = art_.unitSize(sprite.resource);
  Vec2 units = sprite.size.x > 0 && sprite.size.y > 0 ? sprite.size : own;
  Pose pose = poseOf(sprite.object());
  if (d.pressed) pose.position.y -= PressLooks::kDip;
  d.placement = placePicture(pose, units, sprite.pivot, sprite.flipX, d.fill, camera, view);
  if (!mayShow(d.placement, clipOf(d))) return;
  // A mirroring, negative scale must still give a positive size: 2 units at scale -1.5 and 100
  // pixels per unit ask for art 300 pixels wide.
  Vec2 scale{std::abs(pose.scale.x) * outputPerUnit(camera, view),
             std::abs(pose.scale.y) * outputPerUnit(camera, view)};
  Vec2 pixels{units.x * scale.x, units.y * scale.y};
  Vec2 tile = sprite.tiled ? Vec2{own.x * scale.x, own.y * scale.y} : Vec2{};
  d.art = art_.request(sprite.resource, pixels, tile);
  d.shown = true;
}

// The last opaque picture that covers all that is shown hides everything
// before it; their art still counts as drawn, so that it stays cached for
// when the cover goes.
std::optional<size_t> SceneDrawer::cover() {
  std::optional<size_t> first;
  for (size_t i = drawables_.size(); i-- > 0;) {
    const Drawable& d = drawables_[i];
    // The areas are compared by value, so a sprite kept to the play view can be the cover too when
    // the window shows nothing beyond that view.
    if (d.kind != DrawKind::Sprite || !d.shown || clipOf(d) != shown_) continue;
    const Sprite& sprite = *static_cast<const Sprite*>(d.component);
    if (sprite.color.a < 1 || !coversWhole(d.placement, shown_)) continue;
    if (art_.texture(d.art).opaque) {
      first = i;
      break;
    }
  }
  for (size_t i = 0; i < first.value_or(0); ++i)
    if (drawables_[i].kind == DrawKind::Sprite && drawables_[i].shown) art_.texture(drawables_[i].art);
  return first;
}

void SceneDrawer::draw(const World& world, const ViewMapping& view, Color backdrop) {
  const Camera& camera = world.camera();
  art_.beginFrame();
  text_.beginFrame();
  viewport_ = view.viewport();
  shown_ = view.shown();
  gatherDrawItems(world, drawables_);
  // Reading comes before placing, which asks for the art's own size.
  readArt();
  placeSprites(camera, view);
  std::optional<size_t> covering = cover();
  if (!covering) {
    SDL_FRect picture{shown_.x, shown_.y, shown_.w, shown_.h};
    SDL_SetRenderDrawColor(renderer_, byte(backdrop.r), byte(backdrop.g), byte(backdrop.b), 255);
    SDL_RenderFillRectF(renderer_, &picture);
  }
  covered_ = 0;
  ++frames_;
  if (covering) ++coveredFrames_;
  // The last frame ended with the clip lifted, and viewport_ may hold a new area at the same
  // address. Without this reset clipTo could take the old clip as still set.
  clip_ = nullptr;
  for (size_t i = covering.value_or(0); i < drawables_.size(); ++i) {
    const Drawable& d = drawables_[i];
    switch (d.kind) {
      case DrawKind::Sprite: drawSprite(d); break;
      case DrawKind::Text:
        clipTo(viewport_);
        drawText(*static_cast<const Text*>(d.component), d.pressed, camera, view);
        break;
      case DrawKind::Particles:
        clipTo(viewport_);
        particles_.draw(*static_cast<const ParticleEffect*>(d.component), camera, view);
        break;
    }
  }
  // Lifted so that the next frame's backdrop fill is not cut to the last item's area.
  SDL_RenderSetClipRect(renderer_, nullptr);
  stretches_.endFrame();
  const Rect& v = viewport_;
  // A sprite over the whole play view and another over half of it give 1.5. An empty view gives 0
  // rather than a division by zero.
  coverage_ = v.w > 0 && v.h > 0 ? covered_ / (double(v.w) * double(v.h)) : 0;
}

void SceneDrawer::clipTo(const Rect& area) {
  // Compares addresses, not values: callers must pass viewport_ or shown_ itself, never a copy. A
  // run of items with the same area sets the clip once.
  if (clip_ == &area) return;
  clip_ = &area;
  SDL_Rect clip{int(area.x), int(area.y), int(area.w), int(area.h)};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SceneDrawer::drawSprite(const Drawable& d) {
  if (!d.shown) return;
  ArtTexture art = art_.texture(d.art);
  const Sprite& sprite = *static_cast<const Sprite*>(d.component);
  if (!art.texture) return;
  clipTo(clipOf(d));
  copyWrapped(renderer_, stretches_, art, d.placement, d.pressed ? pressedShade(sprite.color) : sprite.color,
              sprite.textureOffset);
  // Counts only what falls in the play view, even for a sprite drawn beyond it, to match the
  // division in draw. A turned picture counts by its unturned rectangle.
  covered_ += areaWithin(d.placement.target, viewport_);
}

void SceneDrawer::drawText(const Text& text, bool pressed, const Camera& camera, const ViewMapping& view) {
  if (text.color.a <= 0 || text.size <= 0) return;
  Pose pose = poseOf(text.object());
  if (pressed) pose.position.y -= PressLooks::kDip;
  float letters = text.size * std::abs(pose.scale.y) * outputPerUnit(camera, view);
  const TextPainter::Line* line = text_.line(text.text, letters);
  if (!line) return;
  float unitsPerPixel = text.size / float(line->letterPixels);
  Vec2 units{line->width * unitsPerPixel, line->height * unitsPerPixel};
  Placement p = placePicture(pose, units, {0.5f, 0.5f}, false, 1, camera, view);
  if (!mayShow(p, viewport_)) return;
  // Passed as not opaque, so that the letters are blended even in full colour.
  copy(renderer_, stretches_, {line->texture, false}, p, pressed ? pressedShade(text.color) : text.color);
  covered_ += areaWithin(p.target, viewport_);
}

}  // namespace eng::sdl
