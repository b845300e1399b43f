#pragma once
// Sprite art as SDL textures. Each SVG is read once, and rasterised once
// per pixel size it is drawn at; sizes are rounded up to a ladder of 16 steps
// per octave so that a pulsing button reuses a few textures instead of
// making one a frame. A frame's new art is read and rasterised on several
// threads at once (a scene's first frame needs all of it), and the least
// recently drawn textures go when the cache outgrows its budget.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/math/math.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class SvgDocument;
struct Raster;

// The texture size for a picture drawn `pixels` wide (or high).
int ladderPixels(float pixels, int largest);

// A picture at a pixel size; a tiled one repeats its art at tile size.
struct ArtRequest {
  const std::string* resource = nullptr;
  int width = 0, height = 0;
  int tileWidth = 0, tileHeight = 0;  // 0: not tiled
};

struct ArtTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;  // may be drawn unblended when upright and at full opacity
};

class ArtCache {
 public:
  static constexpr float kPixelsPerUnit = 100;

  ArtCache(SDL_Renderer* renderer, std::filesystem::path spritesRoot, Log& log,
           size_t budgetBytes = size_t(64) << 20);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  bool isRead(const std::string& resource) const { return arts_.count(resource) != 0; }
  // Reads the SVGs of these resources that have not been read yet.
  void read(const std::vector<const std::string*>& resources);
  // The art's own size in world units; a missing picture is one unit square.
  Vec2 unitSize(const std::string& resource);

  // `pixels` on screen, and for tiled art the size of one tile.
  ArtRequest request(const std::string& resource, Vec2 pixels, Vec2 tilePixels = {}) const;
  // Rasterises the requested textures that are not cached yet.
  void prepare(const std::vector<ArtRequest>& requests);
  // Rasterises it now when it was not prepared; null only when SDL fails.
  ArtTexture texture(const ArtRequest& request);
  // Starts a new frame for the least-recently-drawn bookkeeping.
  void beginFrame() { ++frame_; }

  size_t textureBytes() const { return bytes_; }
  size_t textureCount() const;
  int rasterisations() const { return rasterisations_; }

 private:
  struct Variant {
    int width, height, tileWidth, tileHeight;
    ArtTexture art;
    uint64_t lastDrawn;
  };
  struct Art {
    std::unique_ptr<SvgDocument> document;  // null when missing
    std::vector<Variant> variants;
  };

  Art& art(const std::string& resource);
  Variant* find(Art& art, const ArtRequest& request);
  Raster rasterise(const Art& art, const ArtRequest& request) const;
  ArtTexture keep(Art& art, const ArtRequest& request, const Raster& raster);
  void evictOverBudget();

  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  Log& log_;
  size_t budget_;
  int largest_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  int rasterisations_ = 0;
  std::unordered_map<std::string, Art> arts_;
};

}  // namespace eng::sdl
