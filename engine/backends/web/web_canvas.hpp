#pragma once
// The page's canvas as the C++ side sees it: thin calls into page_glue.js,
// which keeps the SVG art as browser images, draws text in the game's font
// and stamps the particle shapes. Every length is in canvas pixels.
#include <string>

#include "engine/math/math.hpp"
#include "engine/backends/common/flat_canvas.hpp"
#include "engine/backends/common/letterbox.hpp"
#include "engine/backends/common/particle_stamps.hpp"
#include "engine/backends/common/sprite_placement.hpp"

namespace eng::web {

// Sizes the canvas to the page at the screen's pixel density; the mapping
// from the page's points to the canvas's pixels and the engine's screen,
// with the page's safe-area insets.
ViewMapping fitCanvas(Vec2 logical);

// Black bars and the picture's backdrop over all that is `shown`.
void beginFrame(const Rect& shown);
// Keeps what is drawn next inside `area` (canvas pixels).
void clipTo(const Rect& area);
void endFrame();

enum class ArtState { Loading, Ready, Missing };
// The art's own size in pixels once its file is read (at once: the file
// system is in memory); the browser decodes the picture in the background.
ArtState artSize(const std::string& file, Vec2& pixels);

// Whether the browser has decoded the picture (or found it could not).
bool artSettled(const std::string& file);

struct ArtDraw {
  Placement placement;
  Color color;
  Vec2 tile;    // canvas pixels of one repeat, or zero
  Vec2 offset;  // shares of the picture's size, wrapping round
};
// False while the picture is still being decoded.
bool drawArt(const std::string& file, const ArtDraw& draw);

// A line of text centred on `at`, its letters `letters` high.
void drawText(const std::string& text, Vec2 at, float letters, float angle, Color color);
void drawParticle(const ParticleStamp& stamp);

class WebFlatCanvas final : public FlatCanvas {
 public:
  void fill(const Rect& output, Color color) override;
  void label(const std::string& text, Vec2 centre, float height, float widest, Color color) override;
};

}  // namespace eng::web
