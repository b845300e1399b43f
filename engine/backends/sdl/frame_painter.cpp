/*
 * Clears the target to black, draws the scene over it and lays the ad overlay on top.
 */
#include "engine/backends/sdl/frame_painter.hpp"

#include <SDL2/SDL_render.h>

namespace eng::sdl {

namespace {
// The picture's colour where no art covers it.
constexpr Color kBackdrop{40 / 255.0f, 34 / 255.0f, 52 / 255.0f, 1};
}  // namespace

// Members are built in the order the class declares them: scene_ is handed art_, text_ and
// particles_, and overlay_ is handed flat_, so each must stay declared after what it is given.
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
  SDL_RenderClear(renderer_);
  scene_.draw(world, view, kBackdrop);
  overlay_.draw(world, view);
}

}  // namespace eng::sdl
