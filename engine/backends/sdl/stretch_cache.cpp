#include "engine/backends/sdl/stretch_cache.hpp"

#include <algorithm>
#include <string_view>

#include <SDL2/SDL_render.h>

namespace eng::sdl {

namespace {

bool softwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

StretchCache::StretchCache(SDL_Renderer* renderer) : renderer_(renderer), enabled_(softwareRenderer(renderer)) {}

StretchCache::~StretchCache() {
  for (Entry& e : entries_)
    if (e.stretched) SDL_DestroyTexture(e.stretched);
}

// The software renderer draws a target of whole pixels, its size cut
// down to them; a copy of exactly that size is drawn unstretched.
StretchCache::Piece StretchCache::fit(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target) {
  Piece original{texture, source};
  int width = int(target.w), height = int(target.h);
  if (!enabled_ || width <= 0 || height <= 0 || (width == source.w && height == source.h)) return original;
  uintptr_t tag = tagOf(texture);
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.texture == texture && e.tag == tag && e.width == width && e.height == height && sameRect(e.source, source);
  });
  if (found == entries_.end()) {
    entries_.push_back({texture, tag, source, width, height});
    return original;
  }
  // Seen in the last frame too: a size that holds.
  if (!found->stretched) found->stretched = stretch(*found);
  found->used = true;
  if (!found->stretched) return original;
  return {found->stretched, {0, 0, width, height}};
}

uintptr_t StretchCache::tagOf(SDL_Texture* texture) {
  auto tag = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
  if (tag == 0) {
    tag = ++lastTag_;
    // The tag is a number kept in the texture's user pointer, never followed.
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(tag));  // NOLINT(performance-no-int-to-ptr)
  }
  return tag;
}

// The original's pixels, alpha and all, stretched as the renderer would
// stretch them when drawing; its blending and tint are put back after.
SDL_Texture* StretchCache::stretch(const Entry& e) {
  Uint32 format = 0;
  if (SDL_QueryTexture(e.texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
  if (!made) return nullptr;
  SDL_BlendMode blend{};
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(e.texture, &blend);
  SDL_GetTextureColorMod(e.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(e.texture, &a);
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(e.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(e.texture, 255);
  SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
  bool drawn =
      SDL_SetRenderTarget(renderer_, made) == 0 && SDL_RenderCopy(renderer_, e.texture, &e.source, nullptr) == 0;
  SDL_SetRenderTarget(renderer_, drawingInto);
  SDL_SetTextureBlendMode(e.texture, blend);
  SDL_SetTextureColorMod(e.texture, r, g, b);
  SDL_SetTextureAlphaMod(e.texture, a);
  if (!drawn) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  return made;
}

void StretchCache::endFrame() {
  std::erase_if(entries_, [](const Entry& e) {
    if (!e.used && e.stretched) SDL_DestroyTexture(e.stretched);
    return !e.used;
  });
  for (Entry& e : entries_) e.used = false;
}

size_t StretchCache::copies() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stretched != nullptr; }));
}

}  // namespace eng::sdl
