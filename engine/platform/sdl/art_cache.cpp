/*
 * Turns sprite SVGs into textures at about the size they are drawn, and keeps them within a byte
 * budget. A request rounds the wanted size up a ladder, so that a slowly changing scale reuses
 * textures; a lookup that misses rasterises, either one picture at once or many ahead through
 * parallelFor. Workers only parse and rasterise: textures are made, and the map of art changed, on
 * the calling thread. Each lookup stamps what it finds with the current frame, and eviction goes
 * by that stamp.
 */
#include "engine/platform/sdl/art_cache.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_render.h>

#include "engine/platform/sdl/parallel_for.hpp"
#include "engine/platform/sdl/svg_raster.hpp"

namespace eng::sdl {

namespace {

constexpr int kPlaceholderPixels = 100;

int largestTexture(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Both the fallback for a renderer that reports no limit and a ceiling for one that allows more.
  int largest = 4096;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
    largest = std::min({largest, info.max_texture_width, info.max_texture_height});
  return largest;
}

// Tile sizes of zero mark a picture that is not tiled, so tiled and untiled art of the same size
// stay apart.
bool sameVariant(int w, int h, int tw, int th, const ArtRequest& r) {
  return w == r.width && h == r.height && tw == r.tileWidth && th == r.tileHeight;
}

bool sameRequest(const ArtRequest& a, const ArtRequest& b) {
  return sameVariant(a.width, a.height, a.tileWidth, a.tileHeight, b);
}

}  // namespace

int ladderPixels(float pixels, int largest) {
  int wanted = int(std::ceil(std::max(pixels, 1.0f)));
  if (wanted > 16) {
    // Sixteen steps to each doubling, so art is at most about a sixteenth larger than asked: 101
    // has steps of 4 and becomes 104, 1000 has steps of 32 and becomes 1024.
    int step = 1 << (int(std::floor(std::log2(float(wanted)))) - 4);
    wanted = (wanted + step - 1) / step * step;
  }
  return std::min(wanted, largest);
}

namespace {

// A picture that holds a whole number of tiles keeps it at raster size too,
// so that its art wraps round seamlessly when slid (a scrolling band).
int wholeTiles(int laddered, float pixels, float tilePixels, int tileWidth, int largest) {
  // For example, 303 pixels of 101-pixel tiles are three tiles. The tile goes up to 104, so the
  // picture becomes 312; its own ladder size, 304, would cut the last tile short.
  float tiles = pixels / tilePixels;
  float whole = std::round(tiles);
  if (whole < 1 || std::abs(tiles - whole) > 0.01f || whole * float(tileWidth) > float(largest)) return laddered;
  return int(whole) * tileWidth;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path spritesRoot, Log& log, size_t budgetBytes)
    : renderer_(renderer), root_(std::move(spritesRoot)), log_(log), budget_(budgetBytes),
      largest_(largestTexture(renderer)) {}

// The cache must go before its renderer: SDL destroys a renderer's textures along with it, and
// they must not be destroyed twice.
ArtCache::~ArtCache() {
  for (auto& [name, art] : arts_)
    for (Variant& v : art.variants) SDL_DestroyTexture(v.art.texture);
}

size_t ArtCache::textureCount() const {
  size_t count = 0;
  for (const auto& [name, art] : arts_) count += art.variants.size();
  return count;
}

// Parsing runs on worker threads; the map and the log are touched only here.
void ArtCache::read(const std::vector<const std::string*>& resources) {
  std::vector<const std::string*> unread;
  // Names are compared by their text, since different pointers may hold the same name; each file
  // is parsed once.
  for (const std::string* r : resources)
    if (!isRead(*r) && std::find_if(unread.begin(), unread.end(), [&](auto* u) { return *u == *r; }) == unread.end())
      unread.push_back(r);
  std::vector<std::unique_ptr<SvgDocument>> documents(unread.size());
  std::vector<std::string> errors(unread.size());
  // Each job writes only its own slots of the two vectors, so no lock is needed.
  parallelFor(unread.size(), [&](size_t i) {
    documents[i] = SvgDocument::load(root_ / (*unread[i] + ".svg"), errors[i]);
  });
  for (size_t i = 0; i < unread.size(); ++i) {
    if (!documents[i])
      log_.error("sprite art \"" + *unread[i] + "\" is missing (" + (root_ / (*unread[i] + ".svg")).string() +
                 ": " + errors[i] + ")");
    // A failed load is stored too, with a null document: art() then finds the entry instead of
    // trying the file again, and a placeholder is drawn.
    arts_[*unread[i]].document = std::move(documents[i]);
  }
}

ArtCache::Art& ArtCache::art(const std::string& resource) {
  if (auto found = arts_.find(resource); found != arts_.end()) return found->second;
  read({&resource});
  return arts_.at(resource);
}

Vec2 ArtCache::unitSize(const std::string& resource) {
  Art& a = art(resource);
  Vec2 pixels = a.document ? a.document->size() : Vec2{kPlaceholderPixels, kPlaceholderPixels};
  return pixels * (1 / kPixelsPerUnit);
}

ArtRequest ArtCache::request(const std::string& resource, Vec2 pixels, Vec2 tilePixels) const {
  // The request keeps a pointer to the name, so the caller's string must outlive it.
  ArtRequest r{&resource, ladderPixels(pixels.x, largest_), ladderPixels(pixels.y, largest_), 0, 0};
  if (tilePixels.x > 0 && tilePixels.y > 0) {
    // The tile goes first, because the picture's size is then a multiple of it.
    r.tileWidth = ladderPixels(tilePixels.x, largest_);
    r.tileHeight = ladderPixels(tilePixels.y, largest_);
    r.width = wholeTiles(r.width, pixels.x, tilePixels.x, r.tileWidth, largest_);
    r.height = wholeTiles(r.height, pixels.y, tilePixels.y, r.tileHeight, largest_);
  }
  return r;
}

ArtCache::Variant* ArtCache::find(Art& art, const ArtRequest& request) {
  for (Variant& v : art.variants)
    if (sameVariant(v.width, v.height, v.tileWidth, v.tileHeight, request)) {
      // Being found counts as being drawn, so prepare() also protects what it finds from eviction
      // during this frame.
      v.lastDrawn = frame_;
      return &v;
    }
  return nullptr;
}

Raster ArtCache::rasterise(const Art& art, const ArtRequest& r) const {
  if (!art.document) return placeholderRaster(r.width, r.height);
  if (r.tileWidth) return art.document->renderTiled(r.tileWidth, r.tileHeight, r.width, r.height);
  return art.document->render(r.width, r.height);
}

// A document may be rendered by one thread at a time only, so each job
// takes every missing size of one picture. Jobs run a few at a time, so
// that a scene's first frame never holds all its pictures twice over (as
// pixels here and as textures).
void ArtCache::prepare(const std::vector<ArtRequest>& requests) {
  std::vector<std::vector<const ArtRequest*>> jobs;
  for (const ArtRequest& r : requests) {
    // Calling art() here reads the picture if need be, so the workers below only look up entries
    // that exist and never change the map.
    if (find(art(*r.resource), r)) continue;
    auto job = std::find_if(jobs.begin(), jobs.end(), [&](auto& j) { return *j[0]->resource == *r.resource; });
    if (job == jobs.end()) {
      jobs.push_back({&r});
    } else if (std::none_of(job->begin(), job->end(), [&](const ArtRequest* m) { return sameRequest(*m, r); })) {
      job->push_back(&r);
    }
  }
  constexpr size_t kBatch = 8;
  for (size_t first = 0; first < jobs.size(); first += kBatch) {
    // Twenty pictures run as batches of 8, 8 and 4.
    size_t count = std::min(kBatch, jobs.size() - first);
    std::vector<std::vector<Raster>> rasters(count);
    parallelFor(count, [&](size_t i) {
      for (const ArtRequest* r : jobs[first + i]) rasters[i].push_back(rasterise(arts_.at(*r->resource), *r));
    });
    for (size_t i = 0; i < count; ++i)
      for (size_t k = 0; k < rasters[i].size(); ++k) keep(art(*jobs[first + i][k]->resource), *jobs[first + i][k], rasters[i][k]);
  }
}

ArtTexture ArtCache::texture(const ArtRequest& request) {
  Art& a = art(*request.resource);
  if (Variant* v = find(a, request)) return v->art;
  return keep(a, request, rasterise(a, request));
}

ArtTexture ArtCache::keep(Art& art, const ArtRequest& request, const Raster& raster) {
  ++rasterisations_;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, raster.width, raster.height);
  // Nothing is filed on failure, so the next request for this size rasterises it again.
  if (!texture) {
    log_.error(std::string("a texture could not be made: ") + SDL_GetError());
    return {};
  }
  SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), raster.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ArtTexture made{texture, raster.opaque};
  // Stamped with this frame, the new variant cannot be evicted just below, and the texture
  // returned stays valid.
  art.variants.push_back({request.width, request.height, request.tileWidth, request.tileHeight, made, frame_});
  bytes_ += size_t(raster.width) * size_t(raster.height) * 4;
  evictOverBudget();
  return made;
}

// Textures drawn in this frame stay, so a scene larger than the budget
// still draws; it only stops caching what it no longer shows.
void ArtCache::evictOverBudget() {
  while (bytes_ > budget_) {
    Art* oldestArt = nullptr;
    size_t oldest = 0;
    for (auto& [name, art] : arts_)
      for (size_t i = 0; i < art.variants.size(); ++i)
        if (art.variants[i].lastDrawn < frame_ &&
            (!oldestArt || art.variants[i].lastDrawn < oldestArt->variants[oldest].lastDrawn)) {
          oldestArt = &art;
          oldest = i;
        }
    if (!oldestArt) return;
    Variant v = oldestArt->variants[oldest];
    SDL_DestroyTexture(v.art.texture);
    bytes_ -= size_t(v.width) * size_t(v.height) * 4;
    // The parsed document stays, so a size that is needed again is rasterised without reading the
    // file.
    oldestArt->variants.erase(oldestArt->variants.begin() + long(oldest));
  }
}

}  // namespace eng::sdl
