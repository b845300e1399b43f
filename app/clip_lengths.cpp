/*
 * Reads the sound recipes of a folder once, up front, and hands back a function that looks up a
 * clip's length in seconds.
 */
#include "app/clip_lengths.hpp"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recipe.hpp"
#include "engine/platform/asset_files.hpp"

namespace app {

namespace fs = std::filesystem;

std::function<double(std::string_view clip)> clipLengthsFrom(const fs::path& soundsFolder, eng::Log& log) {
  // Held by shared pointer because the returned function, and each copy of it, outlives this call.
  // std::less<> allows lookup by string_view without building a string.
  auto lengths = std::make_shared<std::map<std::string, double, std::less<>>>();
  std::vector<std::string> names;
  eng::assetFiles().list(soundsFolder, names);  // no folder: every clip is 0 s long
  for (const fs::path name : names) {
    if (name.extension() != ".json") continue;
    // Caught per file, so one bad recipe does not stop the rest; it gets no entry, and the lookup
    // answers 0.
    try {
      (*lengths)[name.stem().string()] = eng::audio::durationOf(eng::audio::loadRecipe(soundsFolder / name));
    } catch (const std::exception& e) {
      log.warn(std::string("sound clip left silent: ") + e.what());
    }
  }
  return [lengths](std::string_view clip) {
    auto it = lengths->find(clip);
    return it == lengths->end() ? 0.0 : it->second;
  };
}

}  // namespace app
