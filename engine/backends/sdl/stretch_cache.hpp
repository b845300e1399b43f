#pragma once
// SDL's software renderer stretches a picture drawn at other than its
// texture's size anew in every frame, and a blended one by way of a scratch
// picture of its own, allocated and cleared each time: most of a frame's
// drawing, since art is rasterised on a ladder of sizes a little above the
// size it is drawn at. A part of a texture drawn at the same size in two
// frames running is stretched once, into a texture of that size, which the
// frames after copy pixel for pixel: the same stretch, made once. A size
// that changes every frame (a picture growing) is stretched as before. Only
// the software renderer keeps copies; with any other the cache stands aside.
#include <cstdint>
#include <vector>

#include <SDL2/SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class StretchCache {
 public:
  explicit StretchCache(SDL_Renderer* renderer);
  ~StretchCache();
  StretchCache(const StretchCache&) = delete;
  StretchCache& operator=(const StretchCache&) = delete;

  // What to draw `source` of `texture` into `target` with: a texture and its
  // part. The caller sets the returned texture's blending and tint.
  struct Piece {
    SDL_Texture* texture;
    SDL_Rect source;
  };
  Piece fit(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target);
  // Drops the stretched copies that this frame did not draw.
  void endFrame();

  size_t copies() const;

 private:
  struct Entry {
    SDL_Texture* texture;  // the original
    uintptr_t tag;         // the original's mark, which a new texture at its address lacks
    SDL_Rect source;
    int width, height;
    SDL_Texture* stretched = nullptr;
    bool used = true;  // in this frame
  };

  uintptr_t tagOf(SDL_Texture* texture);
  SDL_Texture* stretch(const Entry& e);

  SDL_Renderer* renderer_;
  bool enabled_;
  uintptr_t lastTag_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace eng::sdl
