/*
 * Turns SVG documents into pixel arrays with straight alpha. Loading parses the bytes and insists
 * on a positive size, and each later render scales from that size to the pixels asked for. Cairo
 * draws premultiplied colour into memory that the raster itself owns, then a last pass divides the
 * alpha back out and notes whether the picture is opaque.
 */
#include "engine/backends/sdl/svg_raster.hpp"

#include <algorithm>
#include <cstring>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/platform/asset_files.hpp"

namespace eng::sdl {

namespace {

// Divides each colour channel by alpha, adding half of alpha first to round to nearest: 0x80400000
// has alpha 128 and red 64, so red becomes (64 * 255 + 64) / 128 = 128. No channel may exceed
// alpha, as holds for premultiplied pixels, or its result would spill into the bits beside it.
uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto channel = [&](int shift) { return ((((p >> shift) & 0xff) * 255 + a / 2) / a) << shift; };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

// The picture's own size: its width and height in pixels, or its view box
// when it gives none.
bool intrinsicSize(RsvgHandle* handle, Vec2& size) {
  double w = 0, h = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) {
    size = {float(w), float(h)};
    return true;
  }
  // Reached too when the sizes cannot be turned into pixels, as with percentages. The box is read
  // only after hasViewBox says that it was filled in.
  gboolean hasWidth, hasHeight, hasViewBox;
  RsvgLength width, height;
  RsvgRectangle box;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &box);
  if (!hasViewBox || box.width <= 0 || box.height <= 0) return false;
  size = {float(box.width), float(box.height)};
  return true;
}

// Cairo premultiplies; SDL blends straight colours.
void unpremultiplyInPlace(Raster& r) {
  // The AND of all alphas stays 0xff only while each pixel has full alpha; a single 0xfe clears a
  // bit for good.
  uint32_t coverage = 0xff;
  for (uint32_t& p : r.pixels) {
    p = unpremultiply(p);
    coverage &= p >> 24;
  }
  r.opaque = coverage == 0xff;
}

// Cairo draws straight into the raster's own pixels, which saves a copy of
// every picture while it is made.
struct RasterCanvas {
  Raster raster;
  // Must stay declared after the raster: members are initialised in that order, and the surface
  // takes the address of the finished pixel array. It borrows that memory, so the array must not
  // be resized while cairo draws.
  cairo_surface_t* surface;
  RasterCanvas(int width, int height)
      : raster{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))},
        surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                                    CAIRO_FORMAT_ARGB32, width, height, width * 4)) {}
  ~RasterCanvas() { cairo_surface_destroy(surface); }
  Raster finish() {
    // Cairo may hold drawing back, so it is flushed before the pixels are read directly. Once they
    // are moved out, nothing may draw on this canvas again.
    cairo_surface_flush(surface);
    unpremultiplyInPlace(raster);
    return std::move(raster);
  }
};

}  // namespace

Raster straightAlphaCopy(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Raster r{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  r.pixels.resize(size_t(r.width) * size_t(r.height));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Row by row, because a cairo row may be longer than width * 4 bytes while a raster's rows are
  // packed.
  for (int y = 0; y < r.height; ++y)
    std::memcpy(&r.pixels[size_t(y) * size_t(r.width)], data + size_t(y) * size_t(stride), size_t(r.width) * 4);
  unpremultiplyInPlace(r);
  return r;
}

Raster placeholderRaster(int width, int height) {
  Raster r{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
  // A quarter of the shorter side, but at least 4: 100 x 60 gives checks of 15 pixels, 8 x 8 gives
  // 4. The minimum also prevents a division by zero for sides under 4.
  int check = std::max(4, std::min(width, height) / 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool odd = ((x / check) + (y / check)) % 2;
      r.pixels[size_t(y) * size_t(width) + size_t(x)] = odd ? 0xff202020 : 0xffff00ff;
    }
  r.opaque = true;
  return r;
}

std::unique_ptr<SvgDocument> SvgDocument::load(const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (error = assetFiles().read(file, bytes); !error.empty()) return nullptr;
  GError* gerror = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), gsize(bytes.size()), &gerror);
  if (!handle) {
    error = gerror ? gerror->message : "unreadable";
    if (gerror) g_error_free(gerror);
    return nullptr;
  }
  Vec2 size;
  if (!intrinsicSize(handle, size)) {
    g_object_unref(handle);
    error = "no width, height or view box";
    return nullptr;
  }
  // The document takes over the handle and releases it in its destructor; the failures above have
  // to release it themselves.
  return std::unique_ptr<SvgDocument>(new SvgDocument(handle, size));
}

SvgDocument::~SvgDocument() { g_object_unref(handle_); }

void SvgDocument::drawInto(cairo_surface_t* surface, int width, int height) const {
  cairo_t* cr = cairo_create(surface);
  // Each axis has its own scale, so proportions may change: a 200 x 100 picture drawn at 100 x 100
  // is scaled by 0.5 and 1. The box below is therefore in the picture's own units.
  cairo_scale(cr, width / double(size_.x), height / double(size_.y));
  RsvgRectangle box{0, 0, size_.x, size_.y};
  rsvg_handle_render_document(handle_, cr, &box, nullptr);
  cairo_destroy(cr);
}

Raster SvgDocument::render(int width, int height) const {
  RasterCanvas canvas(width, height);
  drawInto(canvas.surface, width, height);
  return canvas.finish();
}

Raster SvgDocument::renderTiled(int tileWidth, int tileHeight, int width, int height) const {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tileWidth, tileHeight);
  drawInto(tile, tileWidth, tileHeight);
  RasterCanvas canvas(width, height);
  cairo_t* cr = cairo_create(canvas.surface);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  // Without this the tile would be painted once. A tile 30 wide over a width of 100 gives three
  // whole tiles and 10 pixels of a fourth.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_pattern_destroy(pattern);
  cairo_destroy(cr);
  cairo_surface_destroy(tile);
  return canvas.finish();
}

}  // namespace eng::sdl
