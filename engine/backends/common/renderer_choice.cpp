#include "engine/backends/common/renderer_choice.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace eng {

namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

// Mesa's software drivers (llvmpipe, softpipe, the old swrast and its
// "Software Rasterizer"), Google's SwiftShader, Windows' "GDI Generic" and
// Apple's "Software Renderer".
bool isSoftwareRasteriser(std::string_view glRenderer) {
  static constexpr std::array<std::string_view, 7> kSoftware{
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic", "software renderer"};
  std::string name = lowered(glRenderer);
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace eng
