/*
 * Covers the store's ordinary behaviour: integers written through one store are read back by
 * another on the same file, with the exact layout of the text and the refusal of keys that are not
 * UTF-8. Most checks open a second store or read the file directly, because asking the first store
 * would only show its memory. The last test leaves files alone and checks how the default path
 * follows from two environment variables, set for one case at a time and then put back.
 */
#include <climits>
#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "tests/engine/prefs/prefs_fixture.hpp"

namespace eng::prefs::testing {
namespace {

using StoreTest = PrefsTest;

// Checks that merely opening a store has no effect on disk, and that a missing file is a normal
// first start, not worth a warning.
TEST_F(StoreTest, AbsentKeyReadsZeroAndLoadingCreatesNoFile) {
  Store store(file, collect());
  EXPECT_EQ(store.getInt("Level2Lock"), 0);
  EXPECT_FALSE(store.hasKey("Level2Lock"));
  EXPECT_EQ(store.file(), file);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(warnings.empty());
}

// An absent key reads as 0 too, so a store that compared values alone would take this for no
// change and never write it.
TEST_F(StoreTest, ZeroWrittenIsAKey) {
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("coins", 0));
  EXPECT_TRUE(Store(file).hasKey("coins"));
}

TEST_F(StoreTest, ValuesSurviveANewStoreOnTheSameFile) {
  // The key with a NUL is built with its length, 8, since a plain literal would stop after "nul".
  // The others try what JSON must escape, text that looks like JSON, and both ends of the int
  // range.
  const std::vector<std::pair<std::string, int>> cases = {
      {"Level2Lock", 1},
      {"coins", INT_MAX},
      {"debt", INT_MIN},
      {"minus one", -1},
      {"zero", 0},
      {"", 7},
      {"with \"quotes\" and \\backslash", 11},
      {"new\nline\ttab", 12},
      {std::string("nul\0byte", 8), 13},
      {"\x01\x1f control", 14},
      {"ünïcødé ключ 鍵 🎮", 15},
      {"{\"looks\": \"like json\"}", 16},
  };
  {
    // The block ends the writer before the reader opens, so the values can come only from the
    // file.
    Store writer(file, collect());
    for (const auto& [key, value] : cases) ASSERT_TRUE(writer.setInt(key, value)) << key;
  }
  Store reader(file, collect());
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(reader.hasKey(key)) << key;
    EXPECT_EQ(reader.getInt(key), value) << key;
  }
  // Would be true if the key "nul\0byte" had been cut at its NUL somewhere on the way.
  EXPECT_FALSE(reader.hasKey("nul"));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, EveryChangeIsOnDiskAtOnce) {
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("volumeBtn", 1));
  // Read while the first store is still open and without a flush, so setInt itself must have
  // written the file.
  EXPECT_EQ(Store(file).getInt("volumeBtn"), 1);
  ASSERT_TRUE(store.setInt("volumeBtn", 0));
  EXPECT_EQ(Store(file).getInt("volumeBtn"), 0);
}

TEST_F(StoreTest, FileHasSortedKeysOnePerLineAndAFinalNewline) {
  Store store(file, collect());
  // A flush writes even when there are no keys, giving an empty object.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(readText(file), "{}\n");
  ASSERT_TRUE(store.setInt("soundBtn", 1));
  ASSERT_TRUE(store.setInt("Level3Lock", 1));
  ASSERT_TRUE(store.setInt("coins", -25));
  // The order is by byte, not by insertion or alphabet: capital "L" sorts before small "c", so
  // Level3Lock precedes coins.
  EXPECT_EQ(readText(file),
            "{\n"
            "\"Level3Lock\":1,\n"
            "\"coins\":-25,\n"
            "\"soundBtn\":1\n"
            "}\n");
}

// A value this build does not know, however large, is read and goes back
// as compact as it came: saved indented, a big one would outgrow a
// browser's storage. This one is some 1.8 MB, as a player's was.
TEST_F(StoreTest, AValueItDoesNotKnowIsWrittenBackCompact) {
  nlohmann::json big = nlohmann::json::object();
  for (int i = 0; i < 36000; ++i) big["level" + std::to_string(i)] = {{"stars", {1, 2, 3}}, {"best", {{"time", i}}}};
  const std::string compact = nlohmann::json({{"Level2Lock", 1}, {"progress", big}}).dump();
  // Guards the test's own premise, so that a smaller generated value cannot pass unnoticed.
  ASSERT_GT(compact.size(), 1'800'000u);
  writeText(file, compact);
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("Level3Lock", 1));
  // The five extra bytes allowed below are line breaks: one after the opening brace, one after
  // each of the three keys and one after the closing brace. Indenting the 36,000 entries would go
  // far past that.
  const std::string saved = readText(file);
  // The new key, and a line break after each brace and after each key.
  EXPECT_LE(saved.size(), compact.size() + std::string("\"Level3Lock\":1,").size() + 5);
  EXPECT_TRUE(nlohmann::json::parse(saved)["progress"] == big) << "not written out: it is 1.8 MB";
  EXPECT_EQ(store.getInt("Level2Lock"), 1);
  ASSERT_EQ(warnings.size(), 1u) << "skipped, as not an integer";
  EXPECT_TRUE(mentions(warnings[0], "\"progress\": {\"level0\":")) << warnings[0].substr(0, 300);
  // Named by its start and its size, not written out whole into the log.
  EXPECT_TRUE(mentions(warnings[0], "... (" + std::to_string(nlohmann::json(big).dump().size()) + " bytes)"))
      << warnings[0].substr(0, 300);
  EXPECT_LT(warnings[0].size(), 400u);
}

TEST_F(StoreTest, MissingDirectoriesAreCreated) {
  std::filesystem::path nested = dir / "data" / "spotless" / "settings.json";
  Store store(nested, collect());
  ASSERT_TRUE(store.setInt("showADs", 1));
  EXPECT_EQ(Store(nested).getInt("showADs"), 1);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, KeyThatIsNotUtf8IsRefusedWithAWarning) {
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("good", 1));
  // The byte 0xff never occurs in UTF-8, so the key cannot be written as JSON text.
  EXPECT_FALSE(store.setInt("bad \xff key", 2));
  // Unlike a value whose write failed, a refused key is not kept in memory, where it would spoil
  // each later save.
  EXPECT_FALSE(store.hasKey("bad \xff key"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("UTF-8"), std::string::npos) << warnings[0];
  // The refused key must not poison later saves.
  ASSERT_TRUE(store.setInt("after", 3));
  Store reader(file);
  EXPECT_EQ(reader.getInt("good"), 1);
  EXPECT_EQ(reader.getInt("after"), 3);
}

// Sets an environment variable, or unsets it when given a null value, and restores the earlier
// state when it goes out of scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    // Staying empty records that the variable was not set, which differs from being set to
    // nothing.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultFile, FollowsTheUsersDataDirectory) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // XDG_DATA_HOME counts only as an absolute path: empty and relative values fall back to HOME.
  // Without a usable HOME either, the file goes in the current directory under a longer name.
  const Case cases[] = {
      {"/data/home", "/home/ann", "/data/home/spotless/settings.json"},
      {nullptr, "/home/ann", "/home/ann/.local/share/spotless/settings.json"},
      {"", "/home/ann", "/home/ann/.local/share/spotless/settings.json"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/spotless/settings.json"},
      {nullptr, nullptr, "./spotless-settings.json"},
      {nullptr, "", "./spotless-settings.json"},
  };
  for (const Case& c : cases) {
    // Both guards end with each pass of the loop, so no case inherits another's variables.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(Store::defaultFile(), std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace eng::prefs::testing
