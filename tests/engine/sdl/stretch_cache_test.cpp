// On the software renderer a picture drawn at a size other than its
// texture's is stretched once while its size holds, and later frames copy
// the stretched picture: what they show must be what a fresh stretch shows.
#include <gtest/gtest.h>

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

#include "engine/backends/sdl/stretch_cache.hpp"

namespace {

using eng::sdl::StretchCache;

// A renderer drawing into a surface of its own, as SDL's software renderer does.
class StretchCacheTest : public ::testing::Test {
 protected:
  StretchCacheTest()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~StretchCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // A texture whose every pixel differs, its alpha included.
  SDL_Texture* gradient(int w, int h, uint32_t seed) {
    std::vector<uint32_t> pixels(size_t(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pixels[size_t(y * w + x)] = (uint32_t(64 + (x * 191) / w) << 24) | (uint32_t(x * 255 / w) << 16) |
                                    (uint32_t(y * 255 / h) << 8) | ((seed + uint32_t(x + y)) & 255);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }

  // One frame: the backdrop, then the part drawn through the cache, tinted.
  std::vector<uint32_t> frame(SDL_Texture* t, const SDL_Rect& source, const SDL_FRect& target) {
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
    SDL_RenderClear(renderer);
    StretchCache::Piece piece = cache.fit(t, source, target);
    SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(piece.texture, 250, 200, 120);
    SDL_SetTextureAlphaMod(piece.texture, 180);
    SDL_RenderCopyF(renderer, piece.texture, &piece.source, &target);
    cache.endFrame();
    SDL_RenderFlush(renderer);
    std::vector<uint32_t> pixels(size_t(surface->w * surface->h));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), surface->w * 4);
    return pixels;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  StretchCache cache{renderer};
};

TEST_F(StretchCacheTest, AStretchThatHoldsIsMadeOnceAndDrawsTheSamePicture) {
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* t = gradient(64, 40, 0);
  const SDL_Rect part{8, 4, 48, 32};
  const SDL_FRect target{5.5f, 3.25f, 70.7f, 50.2f};  // drawn over 70 x 50 pixels
  std::vector<uint32_t> stretchedByRenderer = frame(t, part, target);
  EXPECT_EQ(cache.copies(), 0u) << "a size seen once may be passing";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frame(t, part, target), stretchedByRenderer) << "frame " << i + 2;
    EXPECT_EQ(cache.copies(), 1u);
  }
  // The original's own blending and tint, which the stretch leaves as it found them.
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(t, &r, &g, &b);
  SDL_GetTextureAlphaMod(t, &a);
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{250, 200, 120, 180}));
  SDL_DestroyTexture(t);
}

TEST_F(StretchCacheTest, EachPictureAndSizeHasItsOwnCopyAndOneNotDrawnIsLetGo) {
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* first = gradient(32, 32, 0);
  SDL_Texture* second = gradient(32, 32, 100);
  const SDL_Rect whole{0, 0, 32, 32};
  const SDL_FRect big{0, 0, 60, 60}, small{10, 10, 40, 40};
  std::vector<uint32_t> secondBig = frame(second, whole, big);
  std::vector<uint32_t> secondSmall = frame(second, whole, small);
  frame(first, whole, big);
  frame(first, whole, big);
  EXPECT_EQ(cache.copies(), 1u);
  EXPECT_EQ(frame(second, whole, big), secondBig) << "not the first picture's copy";
  EXPECT_EQ(frame(second, whole, big), secondBig);
  EXPECT_EQ(frame(second, whole, small), secondSmall) << "not the other size's copy";
  EXPECT_EQ(cache.copies(), 0u) << "the copies of a frame ago are let go";
  // Drawn at its own size, a texture needs no copy.
  frame(first, whole, {4, 4, 32, 32});
  frame(first, whole, {4, 4, 32, 32});
  EXPECT_EQ(cache.copies(), 0u);
  SDL_DestroyTexture(first);
  SDL_DestroyTexture(second);
}

}  // namespace
