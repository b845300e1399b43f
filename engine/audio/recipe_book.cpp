#include "engine/audio/recipe_book.hpp"

#include <exception>
#include <vector>

#include "engine/platform/asset_files.hpp"

namespace eng::audio {

RecipeBook::RecipeBook(const std::filesystem::path& folder, Log& log) : folder_(folder) {
  std::vector<std::string> names;
  listError_ = assetFiles().list(folder, names);
  for (const std::filesystem::path name : names) {
    if (name.extension() != ".json") continue;
    try {
      auto recipe = std::make_shared<const Recipe>(loadRecipe(folder / name));
      double length = durationOf(*recipe);
      clips_[name.stem().string()] = Clip{folder / name, length, std::move(recipe)};
    } catch (const std::exception& e) {
      log.error(std::string("sound recipe skipped: ") + e.what());
    }
  }
}

double RecipeBook::lengthOf(std::string_view clip) const {
  auto it = clips_.find(clip);
  return it == clips_.end() ? 0.0 : it->second.length;
}

std::shared_ptr<const RecipeBook> givenOrRead(const std::shared_ptr<const RecipeBook>& given,
                                              const std::filesystem::path& folder, Log& log) {
  return given ? given : std::make_shared<const RecipeBook>(folder, log);
}

std::function<double(std::string_view clip)> clipLengthsOf(std::shared_ptr<const RecipeBook> book) {
  return [book = std::move(book)](std::string_view clip) { return book->lengthOf(clip); };
}

}  // namespace eng::audio
