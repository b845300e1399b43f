/*
 * Paints a frame in layers, back to front: black window, picture background, world, overlay.
 */
#include "engine/platform/sdl/frame_painter.hpp"

#include <SDL2/SDL_render.h>

namespace eng::sdl {

// The scene drawer keeps references to the art, text and particle members, so they must outlive
// it.
FramePainter::FramePainter(SDL_Renderer* renderer, const std::filesystem::path& spritesFolder, Log& log)
    : renderer_(renderer),
      art_(renderer, spritesFolder, log),
      text_(renderer, log),
      particles_(renderer),
      scene_(renderer, art_, text_, particles_),
      flat_(renderer, text_),
      overlay_(flat_) {}

void FramePainter::draw(const World& world, const ViewMapping& view) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clears the whole target, not just the picture's rectangle, so the letterbox bars stay black.
  SDL_RenderClear(renderer_);
  Rect v = view.viewport();
  SDL_FRect picture{v.x, v.y, v.w, v.h};
  SDL_SetRenderDrawColor(renderer_, 40, 34, 52, 255);
  SDL_RenderFillRectF(renderer_, &picture);
  scene_.draw(world, view);
  overlay_.draw(world, view);
}

}  // namespace eng::sdl
