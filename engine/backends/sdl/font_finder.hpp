#pragma once
// Finds an installed font file by family and style through fontconfig, so
// the game never assumes where a system keeps its fonts.
#include <filesystem>
#include <optional>
#include <string>

namespace eng::sdl {

// The file of the font that matches exactly this family, or nothing.
std::optional<std::filesystem::path> findFont(const std::string& family, const std::string& style);

}  // namespace eng::sdl
