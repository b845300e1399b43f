#pragma once
// Sprite art as SDL textures. Each SVG is read once, and rasterised once
// per pixel size it is drawn at; sizes are rounded up to a ladder of 16 steps
// per octave so that a pulsing button reuses a few textures instead of
// making one a frame. A frame's new art is read and rasterised on several
// threads at once (a scene's first frame needs all of it), and the least
// recently drawn textures go when the cache outgrows its budget.
//
// A scene's art can be made ahead, while the scene before it still plays
// (the loading screen): worker threads read and rasterise it, and the
// textures are made a few a frame, so that the scene's first frame finds
// them all. When a new scene is on screen, the textures of the scenes left
// behind go, except the art that more than one scene draws (the level
// frame's buttons and arrows), and their memory goes back to the system.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// A picture as a scene file places it, to be made ahead: its size in world
// units (zero: the art's own) and the output pixels per unit it will be
// drawn at, its object's scale included.
struct AheadArt {
  std::string resource;
  Vec2 units;
  Vec2 pixelsPerUnit;
  bool tiled = false;
};

struct ArtTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;  // may be drawn unblended when upright and at full opacity
};

class ArtCache {
 public:
  static constexpr float kPixelsPerUnit = 100;

  ArtCache(SDL_Renderer* renderer, std::filesystem::path spritesRoot, Log& log, size_t budgetBytes = size_t(32) << 20);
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

  // Starts making the art of `scene` on worker threads, once the art being
  // made ahead for another scene, if any, is done.
  void prepareAhead(const std::string& scene, std::vector<AheadArt> arts);
  // Makes textures of the art made ahead so far, about `bytes` of them.
  void collectAhead(size_t bytes = size_t(8) << 20);
  // Waits for the art being made ahead, and makes all its textures.
  void finishAhead();
  // Whether art made ahead for `scene` is still to come.
  bool preparing(const std::string& scene);

  // What is drawn from now on belongs to `scene`.
  void beginScene(const std::string& scene);
  // Once the scene's first frame is drawn: lets go of every texture that
  // neither it nor a second scene drew or made ahead, and of the documents
  // of pictures left with no texture that this frame did not place.
  void releaseLeftBehind();

  size_t textureBytes() const { return bytes_; }
  size_t peakTextureBytes() const { return peakBytes_; }
  size_t textureCount() const;
  // Textures made, ahead or while drawing; those made while drawing.
  int rasterisations() const { return rasterisations_; }
  int rasterisedWhileDrawing() const { return rasterisedWhileDrawing_; }

 private:
  struct Variant {
    int width, height, tileWidth, tileHeight;
    ArtTexture art;
    uint64_t lastDrawn;
    int scene;            // the scene it was last drawn in, 0 when never drawn
    int madeFor;          // the scene it was made ahead for, or 0
    bool shared = false;  // drawn in more than one scene
  };
  // A picture made ahead, with the document read for it.
  struct Made {
    std::string resource;
    std::unique_ptr<SvgDocument> document;
    std::string error;
    std::vector<ArtRequest> requests;
    std::vector<Raster> rasters;
  };
  struct Art {
    std::unique_ptr<SvgDocument> document;  // null when missing
    std::vector<Variant> variants;
    uint64_t lastUsed = 0;  // the frame that last placed or drew it
  };

  Art& art(const std::string& resource);
  Variant* cached(Art& art, const ArtRequest& request);
  Variant* find(Art& art, const ArtRequest& request);  // and notes it drawn
  Raster rasterise(const Art& art, const ArtRequest& request) const;
  ArtTexture keep(Art& art, const ArtRequest& request, const Raster& raster, bool ahead);
  void noteDrawn(Variant& v);
  void evictOverBudget();
  void destroy(Variant& v);
  int sceneId(const std::string& scene);
  ArtRequest aheadRequest(const std::string& resource, const SvgDocument* document, const AheadArt& a) const;
  void makeAhead(const std::vector<AheadArt>& arts);
  size_t adopt(Made& picture);

  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  Log& log_;
  size_t budget_;
  int largest_;
  size_t bytes_ = 0;
  size_t peakBytes_ = 0;
  uint64_t frame_ = 0;
  int rasterisations_ = 0;
  int rasterisedWhileDrawing_ = 0;
  std::unordered_map<std::string, Art> arts_;
  std::unordered_map<std::string, int> sceneIds_;
  int scene_ = 0;
  int aheadSceneId_ = 0;
  std::string aheadScene_;
  std::thread aheadWorker_;
  std::mutex aheadMutex_;
  std::vector<Made> aheadDone_;  // under the mutex
};

}  // namespace eng::sdl
