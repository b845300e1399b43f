// The sound recipes are read once, when first asked for, into a book that
// the world's clip lengths and the backend's sound both use: what it holds,
// what it leaves out and says, when it reads, and that what it gave out
// outlives the reading.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/recipe_book.hpp"

namespace eng::audio {
namespace {

namespace fs = std::filesystem;

class RecipeBookTest : public ::testing::Test {
 protected:
  RecipeBookTest() {
    std::string pattern = (fs::temp_directory_path() / "spotless-recipe-book-XXXXXX").string();
    if (::mkdtemp(pattern.data())) folder = pattern;
    log.addErrorSink([this](std::string_view line) { errors.emplace_back(line); });
  }
  ~RecipeBookTest() override {
    if (!folder.empty()) fs::remove_all(folder);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  fs::path folder;
  Log log;
  std::vector<std::string> errors;
};

TEST_F(RecipeBookTest, HoldsEveryRecipeThatReadsAndNamesTheOneThatDoesNot) {
  ASSERT_FALSE(folder.empty());
  write("Tone.json", R"({"voices": [{"wave": "sine", "freq": 440, "length": 0.25}]})");
  write("Hum.json", R"({"loop": true, "voices": [{"wave": "square", "freq": 220, "length": 0.2}]})");
  write("Broken.json", R"({"voices": [{"wave": "sinus", "freq": 440, "length": 1}]})");
  write("notes.txt", "not a recipe");

  RecipeBook book(folder, log);
  EXPECT_EQ(book.folder(), folder);
  EXPECT_TRUE(book.listError().empty());
  ASSERT_EQ(book.clips().size(), 2u) << "Tone and Hum; the broken one and the text file left out";
  for (const char* name : {"Tone", "Hum"}) {
    const RecipeBook::Clip& clip = book.clips().at(name);
    ASSERT_NE(clip.recipe, nullptr) << name;
    EXPECT_EQ(clip.file, folder / (std::string(name) + ".json"));
    EXPECT_DOUBLE_EQ(clip.length, durationOf(*clip.recipe)) << name;
    EXPECT_GT(clip.length, 0) << name;
    EXPECT_DOUBLE_EQ(book.lengthOf(name), clip.length) << name;
  }
  EXPECT_TRUE(book.clips().at("Hum").recipe->loop);
  EXPECT_EQ(book.lengthOf("Broken"), 0);
  EXPECT_EQ(book.lengthOf("Nowhere"), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Broken.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("sinus"), std::string::npos) << errors[0];
}

// Headless with no sounds folder every clip lasts 0 s; a window says why
// it has no sound, from listError().
TEST_F(RecipeBookTest, NoFolderMakesAnEmptyBookThatSaysWhy) {
  RecipeBook book(folder / "missing", log);
  EXPECT_TRUE(book.clips().empty());
  EXPECT_FALSE(book.listError().empty());
  EXPECT_TRUE(errors.empty());
}

// A page's start does not wait for the sounds: the folder is read at the
// first question, whichever it is, and only then.
TEST_F(RecipeBookTest, ReadsTheFolderAtTheFirstQuestionAndOnlyThen) {
  ASSERT_FALSE(folder.empty());
  for (int question = 0; question < 3; ++question) {
    fs::remove_all(folder);
    fs::create_directory(folder);
    errors.clear();
    RecipeBook book(folder, log);  // an empty folder yet: what the book holds is written after it was made
    write("Tone.json", R"({"voices": [{"wave": "sine", "freq": 440, "length": 0.25}]})");
    // Named apart each time: the log tells a repeated error once.
    write("Broken" + std::to_string(question) + ".json",
          R"({"voices": [{"wave": "sinus", "freq": 440, "length": 1}]})");
    switch (question) {
      case 0: EXPECT_GT(book.lengthOf("Tone"), 0); break;
      case 1: EXPECT_EQ(book.clips().count("Tone"), 1u); break;
      default: EXPECT_TRUE(book.listError().empty()); break;
    }
    EXPECT_EQ(errors.size(), 1u) << "question " << question << ": the broken recipe is named as the folder is read";
    write("Later.json", R"({"voices": [{"wave": "sine", "freq": 220, "length": 0.5}]})");
    EXPECT_EQ(book.clips().size(), 1u) << "question " << question
                                       << ": a recipe written after the reading is not in the book";
    EXPECT_EQ(book.lengthOf("Later"), 0);
    EXPECT_EQ(errors.size(), 1u) << "question " << question << ": read once";
  }
}

TEST_F(RecipeBookTest, TheLengthsAndAGivenBookKeepItAlive) {
  ASSERT_FALSE(folder.empty());
  write("Tone.json", R"({"voices": [{"wave": "sine", "freq": 440, "length": 0.25}]})");
  auto book = std::make_shared<const RecipeBook>(folder, log);
  const double tone = book->lengthOf("Tone");
  ASSERT_GT(tone, 0);
  auto lengths = clipLengthsOf(book);
  auto given = givenOrRead(book, folder / "missing", log);
  EXPECT_EQ(given, book) << "a given book is used as it is, the folder not read";
  book.reset();
  given.reset();
  EXPECT_DOUBLE_EQ(lengths("Tone"), tone);
  EXPECT_EQ(lengths("Nowhere"), 0);

  auto read = givenOrRead(nullptr, folder, log);
  ASSERT_NE(read, nullptr);
  EXPECT_DOUBLE_EQ(read->lengthOf("Tone"), tone);
}

}  // namespace
}  // namespace eng::audio
