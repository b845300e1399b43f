/*
 * Renders strings into textures and keeps them by font size, then by text. A request either finds
 * its line and renews its frame stamp, or opens the font for that size and makes the texture.
 * Lines age by the frame counter, so beginFrame() has to be called every frame for unused ones to
 * go, while fonts stay open until the end.
 */
#include "engine/backends/sdl/text_painter.hpp"

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_ttf.h>

#include "engine/backends/sdl/art_cache.hpp"
#include "engine/backends/sdl/font_finder.hpp"

namespace eng::sdl {

namespace {
// Both the age limit and the interval between sweeps, so a line goes 121 to 240 frames after its
// last drawing: one last drawn in frame 119 goes at 240, one from frame 120 at 360.
constexpr uint64_t kKeepFrames = 120;
constexpr int kLargestLetters = 512;
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
  if (TTF_Init() != 0) {
    log_.error(std::string("text cannot be drawn: ") + TTF_GetError());
    return;
  }
  ttfOpen_ = true;
  if (auto file = findFont("DejaVu Sans", "Bold"))
    fontFile_ = file->string();
  else
    log_.error("text cannot be drawn: the font DejaVu Sans Bold is not installed");
}

TextPainter::~TextPainter() {
  for (auto& [pixels, lines] : lines_)
    for (auto& [text, line] : lines) SDL_DestroyTexture(line.texture);
  // Fonts have to be closed before SDL_ttf is shut down.
  for (auto& [pixels, font] : fonts_) TTF_CloseFont(font);
  if (ttfOpen_) TTF_Quit();
}

TTF_Font* TextPainter::font(int pixels) {
  if (auto found = fonts_.find(pixels); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixels);
  if (!font) log_.error("the font " + fontFile_ + " could not be opened: " + TTF_GetError());
  // A failed opening is stored as null too, so it is logged once per size and not tried again.
  return fonts_[pixels] = font;
}

const TextPainter::Line* TextPainter::line(const std::string& text, float letterPixels) {
  if (fontFile_.empty() || text.empty()) return nullptr;
  int pixels = ladderPixels(letterPixels, kLargestLetters);
  auto& lines = lines_[pixels];
  if (auto found = lines.find(text); found != lines.end()) {
    found->second.lastDrawn = frame_;
    return &found->second;
  }
  TTF_Font* f = font(pixels);
  if (!f) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) return nullptr;
  Line line{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, pixels, frame_};
  SDL_FreeSurface(surface);
  if (!line.texture) return nullptr;
  // The pointer survives later insertions into the map, but not the sweep that erases the line, so
  // it should not be kept across frames.
  return &(lines[text] = line);
}

void TextPainter::beginFrame() {
  if (++frame_ % kKeepFrames == 0) forgetUnused();
}

void TextPainter::forgetUnused() {
  for (auto& [pixels, lines] : lines_)
    std::erase_if(lines, [&](auto& entry) {
      bool stale = entry.second.lastDrawn + kKeepFrames < frame_;
      if (stale) SDL_DestroyTexture(entry.second.texture);
      return stale;
    });
}

}  // namespace eng::sdl
