/*
 * Keeps SVG documents and the textures rasterised from them, keyed by resource name and then by
 * pixel size. While drawing, a request is rounded to a shared size, looked up, and rasterised by
 * prepare or texture if absent; keep makes the SDL texture and evicts old ones over the budget.
 * Art made ahead takes a second path: makeAhead fills a queue on worker threads, and collectAhead
 * adopts it into the same map. Workers share only that queue, under its mutex, so the map, the
 * byte counts and the SDL calls stay with the calling thread.
 */
#include "engine/backends/sdl/art_cache.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL2/SDL_render.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/backends/sdl/parallel_for.hpp"
#include "engine/backends/sdl/svg_raster.hpp"

namespace eng::sdl {

namespace {

constexpr int kPlaceholderPixels = 100;

int largestTexture(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // An upper bound even when the renderer allows more; the renderer's own limits only lower it,
  // and are ignored when the query fails or gives no width.
  int largest = 4096;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
    largest = std::min({largest, info.max_texture_width, info.max_texture_height});
  return largest;
}

bool sameVariant(int w, int h, int tw, int th, const ArtRequest& r) {
  return w == r.width && h == r.height && tw == r.tileWidth && th == r.tileHeight;
}

// Compares sizes only, so both requests must already be known to name the same picture.
bool sameRequest(const ArtRequest& a, const ArtRequest& b) {
  return sameVariant(a.width, a.height, a.tileWidth, a.tileHeight, b);
}

// Scene numbers start at 1, so 0 can stand for "none" in both fields.
bool madeAheadNotDrawn(const auto& variant) { return variant.madeFor != 0 && variant.scene == 0; }

// Uses no cache state, so a worker can call it with a document of its own. A missing document
// still gives a raster of the size asked for.
Raster rasteriseDocument(const SvgDocument* document, const ArtRequest& r) {
  if (!document) return placeholderRaster(r.width, r.height);
  if (r.tileWidth) return document->renderTiled(r.tileWidth, r.tileHeight, r.width, r.height);
  return document->render(r.width, r.height);
}

Vec2 ownPixels(const SvgDocument* document) {
  return document ? document->size() : Vec2{kPlaceholderPixels, kPlaceholderPixels};
}

// Hands freed pages back to the system, which glibc keeps otherwise.
void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

// Up to 16 each whole pixel is a rung; above that the step is a sixteenth of the power of two
// below. For 101 the power is 64 and the step 4, giving 104; for 1000 the step is 32, giving 1024.
// The lower bound of 1 keeps empty sizes valid, and the cap comes last, so a capped size need not
// be a rung.
int ladderPixels(float pixels, int largest) {
  int wanted = int(std::ceil(std::max(pixels, 1.0f)));
  if (wanted > 16) {
    int step = 1 << (int(std::floor(std::log2(float(wanted)))) - 4);
    wanted = (wanted + step - 1) / step * step;
  }
  return std::min(wanted, largest);
}

namespace {

// A picture that holds a whole number of tiles keeps it at raster size too,
// so that its art wraps round seamlessly when slid (a scrolling band).
int wholeTiles(int laddered, float pixels, float tilePixels, int tileWidth, int largest) {
  // A picture 250 pixels wide with tiles of 50 holds 5 tiles, but the ladder alone would make it
  // 256 and cut the sixth tile short; this gives 5 * 50 = 250. Art that is not within a hundredth
  // of a whole count, or would exceed the largest texture, keeps its ladder size.
  float tiles = pixels / tilePixels;
  float whole = std::round(tiles);
  if (whole < 1 || std::abs(tiles - whole) > 0.01f || whole * float(tileWidth) > float(largest)) return laddered;
  return int(whole) * tileWidth;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path spritesRoot, Log& log, size_t budgetBytes)
    : renderer_(renderer),
      root_(std::move(spritesRoot)),
      log_(log),
      budget_(budgetBytes),
      largest_(largestTexture(renderer)) {}

// The worker uses the root path, the mutex and the queue, so it must end before any member goes.
// The renderer has to outlive the cache, since the textures belong to it.
ArtCache::~ArtCache() {
  if (aheadWorker_.joinable()) aheadWorker_.join();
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
  // Holds each new name once, so that no document is loaded twice in one call.
  std::vector<const std::string*> unread;
  for (const std::string* r : resources)
    if (!isRead(*r) && std::find_if(unread.begin(), unread.end(), [&](auto* u) { return *u == *r; }) == unread.end())
      unread.push_back(r);
  // One slot per name, sized beforehand: each job writes only its own index and needs no lock.
  std::vector<std::unique_ptr<SvgDocument>> documents(unread.size());
  std::vector<std::string> errors(unread.size());
  parallelFor(unread.size(),
              [&](size_t i) { documents[i] = SvgDocument::load(root_ / (*unread[i] + ".svg"), errors[i]); });
  for (size_t i = 0; i < unread.size(); ++i) {
    if (!documents[i])
      log_.error("sprite art \"" + *unread[i] + "\" is missing (" + (root_ / (*unread[i] + ".svg")).string() + ": " +
                 errors[i] + ")");
    // A missing picture gets an entry too, with a null document, so it is not looked for or logged
    // again while that entry lives.
    arts_[*unread[i]].document = std::move(documents[i]);
  }
}

// The reference survives later insertions, as unordered_map does not move its elements. Stamping
// lastUsed keeps the entry, and its document, through a releaseLeftBehind in the same frame.
ArtCache::Art& ArtCache::art(const std::string& resource) {
  auto found = arts_.find(resource);
  if (found == arts_.end()) {
    read({&resource});
    found = arts_.find(resource);
  }
  found->second.lastUsed = frame_;
  return found->second;
}

Vec2 ArtCache::unitSize(const std::string& resource) {
  return ownPixels(art(resource).document.get()) * (1 / kPixelsPerUnit);
}

ArtRequest ArtCache::request(const std::string& resource, Vec2 pixels, Vec2 tilePixels) const {
  // The request points at the caller's string, which must outlive it.
  ArtRequest r{&resource, ladderPixels(pixels.x, largest_), ladderPixels(pixels.y, largest_), 0, 0};
  if (tilePixels.x > 0 && tilePixels.y > 0) {
    r.tileWidth = ladderPixels(tilePixels.x, largest_);
    r.tileHeight = ladderPixels(tilePixels.y, largest_);
    r.width = wholeTiles(r.width, pixels.x, tilePixels.x, r.tileWidth, largest_);
    r.height = wholeTiles(r.height, pixels.y, tilePixels.y, r.tileHeight, largest_);
  }
  return r;
}

// Leaves the drawing marks alone, unlike find, so that looking ahead does not count as drawing.
ArtCache::Variant* ArtCache::cached(Art& art, const ArtRequest& request) {
  for (Variant& v : art.variants)
    if (sameVariant(v.width, v.height, v.tileWidth, v.tileHeight, request)) return &v;
  return nullptr;
}

ArtCache::Variant* ArtCache::find(Art& art, const ArtRequest& request) {
  Variant* v = cached(art, request);
  if (v) noteDrawn(*v);
  return v;
}

void ArtCache::noteDrawn(Variant& v) {
  v.lastDrawn = frame_;
  // Must run before scene is overwritten. A first drawing, with scene still 0, does not count as
  // sharing.
  if (v.scene != 0 && v.scene != scene_) v.shared = true;
  v.scene = scene_;
}

Raster ArtCache::rasterise(const Art& art, const ArtRequest& r) const {
  return rasteriseDocument(art.document.get(), r);
}

// A document may be rendered by one thread at a time only, so each job
// takes every missing size of one picture. Jobs run a few at a time, so
// that a scene's first frame never holds all its pictures twice over (as
// pixels here and as textures).
void ArtCache::prepare(const std::vector<ArtRequest>& requests) {
  std::vector<std::vector<const ArtRequest*>> jobs;
  for (const ArtRequest& r : requests) {
    // A hit is marked as drawn in this frame, so the evictions that keep causes below cannot take
    // it. Calling art here also reads the document that the jobs look up.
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
    size_t count = std::min(kBatch, jobs.size() - first);
    std::vector<std::vector<Raster>> rasters(count);
    parallelFor(count, [&](size_t i) {
      // The jobs use at, which neither inserts nor stamps; art would change the map from several
      // threads.
      for (const ArtRequest* r : jobs[first + i]) rasters[i].push_back(rasterise(arts_.at(*r->resource), *r));
    });
    for (size_t i = 0; i < count; ++i)
      for (size_t k = 0; k < rasters[i].size(); ++k)
        keep(art(*jobs[first + i][k]->resource), *jobs[first + i][k], rasters[i][k], false);
  }
}

ArtTexture ArtCache::texture(const ArtRequest& request) {
  Art& a = art(*request.resource);
  if (Variant* v = find(a, request)) return v->art;
  return keep(a, request, rasterise(a, request), false);
}

// Appending and evicting can both move an art's variants, so a Variant pointer taken earlier is
// not to be used afterwards; the texture is returned by value for that reason. If SDL makes no
// texture nothing is stored, and the next request tries again.
ArtTexture ArtCache::keep(Art& art, const ArtRequest& request, const Raster& raster, bool ahead) {
  ++rasterisations_;
  if (!ahead) ++rasterisedWhileDrawing_;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, raster.width, raster.height);
  if (!texture) {
    log_.error(std::string("a texture could not be made: ") + SDL_GetError());
    return {};
  }
  SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), raster.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ArtTexture made{texture, raster.opaque};
  art.variants.push_back({request.width, request.height, request.tileWidth, request.tileHeight, made, frame_,
                          ahead ? 0 : scene_, ahead ? aheadSceneId_ : 0});
  // destroy subtracts the variant's requested size, so the count balances only while rasters come
  // in exactly that size.
  bytes_ += size_t(raster.width) * size_t(raster.height) * 4;
  peakBytes_ = std::max(peakBytes_, bytes_);
  evictOverBudget();
  return made;
}

// Textures drawn in this frame stay, so a scene larger than the budget
// still draws; it only stops caching what it no longer shows. Art made
// ahead and not drawn yet stays too: it is what the scene shows next.
void ArtCache::evictOverBudget() {
  while (bytes_ > budget_) {
    Art* oldestArt = nullptr;
    size_t oldest = 0;
    for (auto& [name, art] : arts_)
      for (size_t i = 0; i < art.variants.size(); ++i)
        if (art.variants[i].lastDrawn < frame_ && !madeAheadNotDrawn(art.variants[i]) &&
            (!oldestArt || art.variants[i].lastDrawn < oldestArt->variants[oldest].lastDrawn)) {
          oldestArt = &art;
          oldest = i;
        }
    // Everything left is protected, so the cache stays over budget for now instead of looping for
    // ever.
    if (!oldestArt) return;
    destroy(oldestArt->variants[oldest]);
    oldestArt->variants.erase(oldestArt->variants.begin() + long(oldest));
  }
}

// Frees the texture and its bytes only; the caller must erase the variant.
void ArtCache::destroy(Variant& v) {
  SDL_DestroyTexture(v.art.texture);
  bytes_ -= size_t(v.width) * size_t(v.height) * 4;
}

int ArtCache::sceneId(const std::string& scene) {
  // emplace leaves a known scene's number as it is; a new one gets the next, from 1.
  return sceneIds_.emplace(scene, int(sceneIds_.size()) + 1).first->second;
}

void ArtCache::beginScene(const std::string& scene) { scene_ = sceneId(scene); }

void ArtCache::releaseLeftBehind() {
  size_t before = bytes_, pictures = arts_.size();
  for (auto& [name, art] : arts_)
    std::erase_if(art.variants, [&](Variant& v) {
      // Kept are art drawn in two scenes, art of the current scene whether drawn or only made for
      // it, and undrawn art waiting for the scene being prepared.
      bool keep =
          v.shared || v.scene == scene_ || v.madeFor == scene_ || (v.madeFor == aheadSceneId_ && madeAheadNotDrawn(v));
      if (!keep) destroy(v);
      return !keep;
    });
  // Runs after the variants are gone, as it looks for pictures left with none.
  std::erase_if(arts_,
                [&](const auto& entry) { return entry.second.variants.empty() && entry.second.lastUsed != frame_; });
  if (bytes_ < before || arts_.size() < pictures) returnFreedMemory();
}

// Art already cached at the size asked for is only marked as the coming
// scene's; the rest is read and rasterised on worker threads, with
// documents of their own, since a document renders on one thread at a time.
void ArtCache::prepareAhead(const std::string& scene, std::vector<AheadArt> arts) {
  // Has to come first: it joins the old worker, since assigning over a joinable thread ends the
  // program, and adopts its pictures while aheadSceneId_ still names the scene they were made for.
  finishAhead();
  aheadScene_ = scene;
  aheadSceneId_ = sceneId(scene);
  std::erase_if(arts, [&](const AheadArt& a) {
    auto found = arts_.find(a.resource);
    if (found == arts_.end()) return false;
    Variant* v = cached(found->second, aheadRequest(found->first, found->second.document.get(), a));
    if (v) v->madeFor = aheadSceneId_;
    return v != nullptr;
  });
  if (arts.empty()) return;
  // The thread owns the list, because makeAhead groups pointers into it.
  aheadWorker_ = std::thread([this, arts = std::move(arts)] { makeAhead(arts); });
}

ArtRequest ArtCache::aheadRequest(const std::string& resource, const SvgDocument* document, const AheadArt& a) const {
  // Art of 200 own pixels is 2 units wide, so with no units given and 50 output pixels per unit it
  // asks for 100.
  Vec2 own = ownPixels(document) * (1 / kPixelsPerUnit);
  Vec2 units = a.units.x > 0 && a.units.y > 0 ? a.units : own;
  Vec2 tile = a.tiled ? Vec2{own.x * a.pixelsPerUnit.x, own.y * a.pixelsPerUnit.y} : Vec2{};
  return request(resource, {units.x * a.pixelsPerUnit.x, units.y * a.pixelsPerUnit.y}, tile);
}

// On the worker: one picture a job, each handed over as soon as it is made.
void ArtCache::makeAhead(const std::vector<AheadArt>& arts) {
  std::vector<std::vector<const AheadArt*>> pictures;
  for (const AheadArt& a : arts) {
    auto same = std::find_if(pictures.begin(), pictures.end(), [&](auto& p) { return p[0]->resource == a.resource; });
    if (same == pictures.end())
      pictures.push_back({&a});
    else
      same->push_back(&a);
  }
  parallelFor(pictures.size(), [&](size_t i) {
    // Any load error travels in here, as the log belongs to the calling thread.
    Made made;
    made.resource = pictures[i][0]->resource;
    made.document = SvgDocument::load(root_ / (made.resource + ".svg"), made.error);
    for (const AheadArt* a : pictures[i]) {
      ArtRequest r = aheadRequest(made.resource, made.document.get(), *a);
      // Different placements may round to the same size, which is rasterised once.
      if (std::any_of(made.requests.begin(), made.requests.end(), [&](auto& m) { return sameRequest(m, r); })) continue;
      made.requests.push_back(r);
      made.rasters.push_back(rasteriseDocument(made.document.get(), r));
    }
    std::lock_guard lock(aheadMutex_);
    aheadDone_.push_back(std::move(made));
  });
}

// Takes finished pictures, newest first, and returns when none is queued instead of waiting. The
// limit is checked between pictures, so the last may overshoot it.
void ArtCache::collectAhead(size_t bytes) {
  size_t made = 0;
  while (made < bytes) {
    Made picture;
    {
      std::lock_guard lock(aheadMutex_);
      if (aheadDone_.empty()) break;
      picture = std::move(aheadDone_.back());
      aheadDone_.pop_back();
    }
    // Outside the lock, so workers can hand over more while textures are made.
    made += adopt(picture);
  }
}

void ArtCache::finishAhead() {
  // After the join nothing more can be queued, so one unlimited collection empties the queue.
  if (aheadWorker_.joinable()) aheadWorker_.join();
  collectAhead(std::numeric_limits<size_t>::max());
}

bool ArtCache::preparing(const std::string& scene) {
  if (scene != aheadScene_) return false;
  std::lock_guard lock(aheadMutex_);
  return aheadWorker_.joinable() || !aheadDone_.empty();
}

// A picture read for the first time keeps the document read ahead, and
// says so if it is missing, as read() does.
size_t ArtCache::adopt(Made& picture) {
  // If the picture was read meanwhile, its existing document stays and the worker's is dropped
  // with the Made.
  auto [at, unread] = arts_.try_emplace(picture.resource);
  Art& a = at->second;
  if (unread) {
    if (!picture.document)
      log_.error("sprite art \"" + picture.resource + "\" is missing (" +
                 (root_ / (picture.resource + ".svg")).string() + ": " + picture.error + ")");
    a.document = std::move(picture.document);
  }
  size_t bytes = 0;
  for (size_t i = 0; i < picture.requests.size(); ++i) {
    ArtRequest r = picture.requests[i];
    // The worker's pointer referred to its local Made, which has since been moved; the map's key
    // is stable.
    r.resource = &at->first;
    // The same size may have been drawn while the worker ran; it is then only marked for the
    // scene.
    if (Variant* v = cached(a, r)) {
      v->madeFor = aheadSceneId_;
      continue;
    }
    keep(a, r, picture.rasters[i], true);
    bytes += picture.rasters[i].pixels.size() * 4;
  }
  return bytes;
}

}  // namespace eng::sdl
