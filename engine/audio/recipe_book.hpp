#pragma once
// Every sound recipe of a folder (clip "X" is X.json), read and checked once
// at start-up and then shared: the world's clip lengths come from it,
// headless as in a window, and the backend that makes the sounds takes its
// recipes from it rather than reading the folder again.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/recipe.hpp"
#include "engine/core/log.hpp"

namespace eng::audio {

class RecipeBook {
 public:
  struct Clip {
    std::filesystem::path file;
    double length = 0;  // seconds, durationOf(*recipe)
    std::shared_ptr<const Recipe> recipe;
  };

  // A recipe that does not read is left out with an error naming its file
  // and what is wrong. A folder that cannot be listed makes an empty book,
  // and listError() says why (headless, no folder only means silence).
  RecipeBook(const std::filesystem::path& folder, Log& log);

  const std::filesystem::path& folder() const { return folder_; }
  const std::string& listError() const { return listError_; }
  const std::map<std::string, Clip, std::less<>>& clips() const { return clips_; }
  double lengthOf(std::string_view clip) const;  // 0 for a clip it does not have

 private:
  std::filesystem::path folder_;
  std::string listError_;
  std::map<std::string, Clip, std::less<>> clips_;
};

// `given` when there is one, else the book of `folder`, read now.
std::shared_ptr<const RecipeBook> givenOrRead(const std::shared_ptr<const RecipeBook>& given,
                                              const std::filesystem::path& folder, Log& log);

// The world's clip lengths (AudioState::clipLength), read from `book`, which
// the function keeps.
std::function<double(std::string_view clip)> clipLengthsOf(std::shared_ptr<const RecipeBook> book);

}  // namespace eng::audio
