#pragma once
// The ad placeholders' flat shapes on the SDL renderer, text through the
// text painter.
#include "engine/backends/common/flat_canvas.hpp"

struct SDL_Renderer;

namespace eng::sdl {

class TextPainter;

class SdlFlatCanvas final : public FlatCanvas {
 public:
  SdlFlatCanvas(SDL_Renderer* renderer, TextPainter& text) : renderer_(renderer), text_(text) {}

  void fill(const Rect& output, Color color) override;
  void label(const std::string& text, Vec2 centre, float height, float widest, Color color) override;

 private:
  SDL_Renderer* renderer_;
  TextPainter& text_;
};

}  // namespace eng::sdl
