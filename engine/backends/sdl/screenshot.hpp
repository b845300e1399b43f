#pragma once
// Saving what was drawn: read back after drawing and before presenting
// (SDL may throw the back buffer away at present), written as PNG by cairo.
#include <filesystem>
#include <string>

#include "engine/backends/common/letterbox.hpp"
#include "engine/backends/sdl/svg_raster.hpp"

struct SDL_Renderer;

namespace eng::sdl {

// The drawn pixels of `area` (output pixels), opaque. Empty on failure.
Raster readPixels(SDL_Renderer* renderer, const Rect& area);
bool writePng(const Raster& raster, const std::filesystem::path& file, std::string& error);

}  // namespace eng::sdl
