#pragma once
// Draws a frame on the page's canvas: the scene in the draw list's order,
// sprites placed and kept to the play view or shown beyond it as on the
// desktop, then the ad placeholders. The browser
// draws the SVG art itself, sharp at any size, once it has decoded it; until
// a new scene's pictures are all decoded, the last whole frame stays up.
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/backends/common/ad_overlay.hpp"
#include "engine/backends/common/draw_list.hpp"
#include "engine/backends/web/web_canvas.hpp"

namespace eng {
class World;
class Sprite;
class Text;
}  // namespace eng

namespace eng::web {

class CanvasPainter {
 public:
  static constexpr float kPixelsPerUnit = 100;

  CanvasPainter(std::filesystem::path spritesFolder, Log& log);

  // True when the frame was drawn with every picture in it.
  bool draw(const World& world, const ViewMapping& view);
  // Whether the last draw drew the world, rather than leaving the last whole
  // frame up while the scene's pictures are decoded.
  bool drew() const { return drew_; }
  AdOverlay& overlay() { return overlay_; }

 private:
  struct Art {
    ArtState state = ArtState::Loading;
    Vec2 units{1, 1};
    bool settled = false;  // decoded, or found undrawable
  };

  std::string fileOf(const std::string& resource) const;
  const Art& art(const std::string& resource);
  bool allSettled();
  bool drawSprite(const Sprite& sprite, const DrawItem& item, const Camera& camera, const ViewMapping& view);
  void drawText(const Text& text, bool pressed, const Camera& camera, const ViewMapping& view);
  void keepTo(const Rect& area);  // clips to it, unless already

  std::filesystem::path root_;
  Log& log_;
  std::unordered_map<std::string, Art> arts_;
  std::vector<DrawItem> items_;
  bool drawnWhole_ = false;
  bool drew_ = false;
  Rect viewport_{}, shown_{};
  const Rect* clip_ = nullptr;
  std::vector<Particle> particles_;
  std::vector<ParticleStamp> stamps_;
  WebFlatCanvas flat_;
  AdOverlay overlay_{flat_};
};

}  // namespace eng::web
