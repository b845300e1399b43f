/*
 * Draws filled rectangles and centred text lines straight through the SDL renderer, turning float
 * colours into bytes and shrinking text that is too wide.
 */
#include "engine/backends/sdl/flat_canvas.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_render.h>

#include "engine/backends/sdl/text_painter.hpp"

namespace eng::sdl {

namespace {

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void SdlFlatCanvas::fill(const Rect& output, Color color) {
  SDL_FRect r{output.x, output.y, output.w, output.h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlFlatCanvas::label(const std::string& text, Vec2 centre, float height, float widest, Color color) {
  const TextPainter::Line* line = text_.line(text, height);
  if (!line) return;
  float scale = height / float(line->letterPixels);
  float w = line->width * scale, h = line->height * scale;
  if (w > widest) {
    h *= widest / w;
    w = widest;
  }
  SDL_FRect r{centre.x - w / 2, centre.y - h / 2, w, h};
  SDL_SetTextureColorMod(line->texture, byte(color.r), byte(color.g), byte(color.b));
  SDL_SetTextureAlphaMod(line->texture, byte(color.a));
  SDL_RenderCopyF(renderer_, line->texture, nullptr, &r);
}

}  // namespace eng::sdl
