#pragma once
// SVG art turned into pixels with librsvg and cairo. Cairo's pixels are
// premultiplied; a Raster holds straight alpha, as SDL's blending expects.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.hpp"

typedef struct _RsvgHandle RsvgHandle;
typedef struct _cairo_surface cairo_surface_t;

namespace eng::sdl {

// 0xAARRGGBB per pixel, rows of `width` pixels, top row first.
struct Raster {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool opaque = false;  // every pixel fully covered, so it may be drawn without blending
  uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Copies a cairo ARGB32 image surface, undoing the premultiplication.
Raster straightAlphaCopy(cairo_surface_t* surface);

// Magenta and dark checks: what a missing picture draws instead, so that
// the gap is plain to see.
Raster placeholderRaster(int width, int height);

class SvgDocument {
 public:
  // Null, with `error` set, when the file is missing or not SVG.
  static std::unique_ptr<SvgDocument> load(const std::filesystem::path& file, std::string& error);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  Vec2 size() const { return size_; }  // its own size in pixels
  // The whole picture stretched to width x height.
  Raster render(int width, int height) const;
  // The picture at tile size, repeated from the top left over width x height.
  Raster renderTiled(int tileWidth, int tileHeight, int width, int height) const;

 private:
  SvgDocument(RsvgHandle* handle, Vec2 size) : handle_(handle), size_(size) {}
  void drawInto(cairo_surface_t* surface, int width, int height) const;

  RsvgHandle* handle_;
  Vec2 size_;
};

}  // namespace eng::sdl
