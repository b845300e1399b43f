#pragma once
// Which renderer draws a window. OpenGL on a graphics card draws fastest;
// an OpenGL driver that rasterises on the processor (Mesa's llvmpipe on a
// machine or virtual display without a card) draws no faster than SDL's own
// software renderer and holds far more memory (bench/README.md has the
// figures), so the automatic choice passes it over.
#include <string_view>

namespace eng {

enum class RendererChoice {
  Auto,      // OpenGL, unless its driver rasterises on the processor: then software
  OpenGl,    // OpenGL whatever its driver, where there is one
  Software,  // SDL's software renderer: no OpenGL driver loaded at all
};

// Whether an OpenGL driver, by the name it gives (GL_RENDERER), draws on
// the processor. An empty or unknown name counts as a graphics card.
bool isSoftwareRasteriser(std::string_view glRenderer);

}  // namespace eng
