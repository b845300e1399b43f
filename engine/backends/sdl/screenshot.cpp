/*
 * Copies rendered pixels into memory and hands them to cairo as a PNG; a failed read gives an
 * empty raster, which writePng reports as an error.
 */
#include "engine/backends/sdl/screenshot.hpp"

#include <SDL2/SDL_render.h>
#include <cairo.h>

namespace eng::sdl {

Raster readPixels(SDL_Renderer* renderer, const Rect& area) {
  SDL_Rect r{int(area.x), int(area.y), int(area.w), int(area.h)};
  Raster raster{r.w, r.h, std::vector<uint32_t>(size_t(r.w) * size_t(r.h))};
  if (r.w <= 0 || r.h <= 0 ||
      SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, raster.pixels.data(), r.w * 4) != 0)
    return {};
  for (uint32_t& p : raster.pixels) p |= 0xff000000u;
  return raster;
}

bool writePng(const Raster& raster, const std::filesystem::path& file, std::string& error) {
  if (raster.pixels.empty()) {
    error = "nothing was read back";
    return false;
  }
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(raster.pixels.data()));
  // The surface borrows the raster's pixels, which must outlive it. RGB24 has the same 32-bit
  // layout as the pixels read back, with the top byte unused.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, raster.width, raster.height, raster.width * 4);
  // A surface that could not be made returns its own error here.
  cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace eng::sdl
