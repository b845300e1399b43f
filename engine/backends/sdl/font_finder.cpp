/*
 * Asks fontconfig for the installed fonts that match a family and a style and returns the file
 * path of the first one listed.
 */
#include "engine/backends/sdl/font_finder.hpp"

#include <fontconfig/fontconfig.h>

namespace eng::sdl {

std::optional<std::filesystem::path> findFont(const std::string& family, const std::string& style) {
  // The shared configuration, which the SVG text renderer reads too.
  if (!FcInit()) return std::nullopt;
  FcConfig* config = FcConfigGetCurrent();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(config, pattern, fields);
  std::optional<std::filesystem::path> found;
  FcChar8* file = nullptr;
  // The string behind file belongs to the font set, so it is copied into found before the set is
  // destroyed below. An empty list leaves found without a value.
  if (fonts && fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) == FcResultMatch)
    found = reinterpret_cast<const char*>(file);
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(fields);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace eng::sdl
