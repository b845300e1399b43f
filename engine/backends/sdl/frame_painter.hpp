#pragma once
// Everything one drawn frame needs: the art, text and particle painters,
// the scene drawer and the ad overlay, over a black letterbox.
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/backends/common/ad_overlay.hpp"
#include "engine/backends/sdl/art_cache.hpp"
#include "engine/backends/sdl/flat_canvas.hpp"
#include "engine/backends/sdl/particle_painter.hpp"
#include "engine/backends/sdl/scene_drawer.hpp"
#include "engine/backends/sdl/text_painter.hpp"

struct SDL_Renderer;

namespace eng {
class World;
}

namespace eng::sdl {

class FramePainter {
 public:
  FramePainter(SDL_Renderer* renderer, const std::filesystem::path& spritesFolder, Log& log);

  // Draws into the back buffer; the caller reads it back or presents it.
  void draw(const World& world, const ViewMapping& view);
  AdOverlay& overlay() { return overlay_; }
  ArtCache& art() { return art_; }
  const ArtCache& art() const { return art_; }
  double coverage() const { return scene_.coverage(); }
  double coveredShare() const { return scene_.coveredShare(); }

 private:
  SDL_Renderer* renderer_;
  ArtCache art_;
  TextPainter text_;
  ParticlePainter particles_;
  SceneDrawer scene_;
  SdlFlatCanvas flat_;
  AdOverlay overlay_;
};

}  // namespace eng::sdl
