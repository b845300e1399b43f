#pragma once
// Every sound recipe of a folder (clip "X" is X.json), read and checked once
// and then shared: the world's clip lengths come from it, headless as in a
// window, and the backend that makes the sounds takes its recipes from it
// rather than reading the folder again. The folder is read when the book is
// first asked for anything, not when it is made: a page's first screen does
// not wait for sounds that cannot play before the player's first tap. That
// first question comes from the game's thread, before any other thread is
// given the book.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
  // and what is wrong, in `log`, which must outlive the book's first use. A
  // folder that cannot be listed makes an empty book, and listError() says
  // why (headless, no folder only means silence).
  RecipeBook(const std::filesystem::path& folder, Log& log) : folder_(folder), log_(&log) {}

  const std::filesystem::path& folder() const { return folder_; }
  const std::string& listError() const { return read().listError; }
  const std::map<std::string, Clip, std::less<>>& clips() const { return read().clips; }
  double lengthOf(std::string_view clip) const;  // 0 for a clip it does not have

 private:
  struct Contents {
    std::string listError;
    std::map<std::string, Clip, std::less<>> clips;
  };
  const Contents& read() const;

  std::filesystem::path folder_;
  Log* log_;
  mutable std::optional<Contents> contents_;  // once read
};

// `given` when there is one, else the book of `folder`, read now.
std::shared_ptr<const RecipeBook> givenOrRead(std::shared_ptr<const RecipeBook> given,
                                              const std::filesystem::path& folder, Log& log);

// The world's clip lengths (AudioState::clipLength), read from `book`, which
// the function keeps.
std::function<double(std::string_view clip)> clipLengthsOf(std::shared_ptr<const RecipeBook> book);

}  // namespace eng::audio
