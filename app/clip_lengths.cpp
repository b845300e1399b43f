#include "app/clip_lengths.hpp"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "engine/audio/recipe.hpp"

namespace app {

namespace fs = std::filesystem;

std::function<double(std::string_view clip)> clipLengthsFrom(const fs::path& soundsFolder, eng::Log& log) {
  auto lengths = std::make_shared<std::map<std::string, double, std::less<>>>();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(soundsFolder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    try {
      (*lengths)[entry.path().stem().string()] = eng::audio::durationOf(eng::audio::loadRecipe(entry.path()));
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
