#pragma once
// How long each sound clip lasts, from the recipes the game synthesises its
// clips from, so that one-shot sounds stop playing when they have played
// through, headless as in a window.
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/log.hpp"

namespace app {

// Reads every recipe of `soundsFolder` (clip "X" is X.json); a recipe that
// will not read is warned about and lasts 0 seconds.
std::function<double(std::string_view clip)> clipLengthsFrom(const std::filesystem::path& soundsFolder, eng::Log& log);

}  // namespace app
