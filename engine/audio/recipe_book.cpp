/*
 * Loads the folder's recipes on first use and answers lookups from that cached result. Every query
 * goes through read(), which fills contents_ once; later calls return the same maps.
 */
#include "engine/audio/recipe_book.hpp"

#include <exception>
#include <vector>

#include "engine/platform/asset_files.hpp"

namespace eng::audio {

const RecipeBook::Contents& RecipeBook::read() const {
  if (contents_) return *contents_;
  // Stored before listing, so even a failed listing counts as read and is not tried again.
  Contents& read = contents_.emplace();
  std::vector<std::string> names;
  read.listError = assetFiles().list(folder_, names);
  for (const std::filesystem::path name : names) {
    if (name.extension() != ".json") continue;
    // Caught per file, so one bad recipe costs only its own clip.
    try {
      auto recipe = std::make_shared<const Recipe>(loadRecipe(folder_ / name));
      // Measured before the pointer is moved into the Clip, after which `recipe` is empty.
      double length = durationOf(*recipe);
      read.clips[name.stem().string()] = Clip{folder_ / name, length, std::move(recipe)};
    } catch (const std::exception& e) {
      log_->error(std::string("sound recipe skipped: ") + e.what());
    }
  }
  return read;
}

double RecipeBook::lengthOf(std::string_view clip) const {
  const auto& clips = read().clips;
  auto it = clips.find(clip);
  return it == clips.end() ? 0.0 : it->second.length;
}

std::shared_ptr<const RecipeBook> givenOrRead(std::shared_ptr<const RecipeBook> given,
                                              const std::filesystem::path& folder, Log& log) {
  return given ? given : std::make_shared<const RecipeBook>(folder, log);
}

std::function<double(std::string_view clip)> clipLengthsOf(std::shared_ptr<const RecipeBook> book) {
  return [book = std::move(book)](std::string_view clip) { return book->lengthOf(clip); };
}

}  // namespace eng::audio
