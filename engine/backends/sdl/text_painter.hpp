#pragma once
// Lines of text as white SDL textures in DejaVu Sans Bold, tinted when
// drawn. Fonts are opened once per pixel size (on the same ladder as the
// art) and each text is rendered once per size; texts that have not been
// drawn for a while are let go, as a counter's old values are.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/log.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class TextPainter {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int letterPixels = 0;  // the font size it was rendered at
    uint64_t lastDrawn = 0;
  };

  TextPainter(SDL_Renderer* renderer, Log& log);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Null when there is no font or nothing to draw.
  const Line* line(const std::string& text, float letterPixels);
  void beginFrame();

 private:
  TTF_Font* font(int pixels);
  void forgetUnused();

  SDL_Renderer* renderer_;
  Log& log_;
  std::string fontFile_;
  bool ttfOpen_ = false;
  uint64_t frame_ = 0;
  std::map<int, TTF_Font*> fonts_;
  std::map<int, std::unordered_map<std::string, Line>> lines_;
};

}  // namespace eng::sdl
