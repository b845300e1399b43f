#include "tests/engine/prefs/prefs_fixture.hpp"

namespace eng::prefs::testing {
namespace {

namespace fs = std::filesystem;

struct CorruptCase {
  const char* name;
  std::string contents;
  const char* problem;  // expected in the warning
};

const CorruptCase kCorruptFiles[] = {
    {"garbage", "this is not json at all", "not valid JSON"},
    {"empty", "", "not valid JSON"},
    {"truncated", "{\n  \"Level2Lock\": 1,\n  \"coi", "not valid JSON"},
    {"trailing garbage", "{\"Level2Lock\": 1} x", "not valid JSON"},
    {"key not utf-8", "{\"Level2Lock\": 1, \"\xff\": 1}", "not valid JSON"},
    {"array", "[1, 2, 3]", "array"},
    {"bare number", "42", "number"},
    {"float value", "{\"Level2Lock\": 1, \"coins\": 1.5}", "\"coins\": 1.5"},
    {"integral float value", "{\"Level2Lock\": 1, \"coins\": 2.0}", "\"coins\""},
    {"string value", "{\"Level2Lock\": 1, \"coins\": \"12\"}", "\"coins\": \"12\""},
    {"bool value", "{\"Level2Lock\": 1, \"soundBtn\": true}", "\"soundBtn\": true"},
    {"null value", "{\"Level2Lock\": 1, \"soundBtn\": null}", "\"soundBtn\": null"},
    {"nested object", "{\"Level2Lock\": 1, \"audio\": {\"on\": 1}}", "\"audio\""},
    {"above int32", "{\"Level2Lock\": 1, \"coins\": 2147483648}", "\"coins\": 2147483648"},
    {"below int32", "{\"Level2Lock\": 1, \"coins\": -2147483649}", "\"coins\": -2147483649"},
    {"above int64", "{\"Level2Lock\": 1, \"coins\": 99999999999999999999999}", "\"coins\""},
};

fs::path setAsideName(const fs::path& file, int n) {
  fs::path name = file;
  name += ".corrupt-" + std::to_string(n);
  return name;
}

using CorruptFileTest = PrefsTest;

TEST_F(CorruptFileTest, IsSetAsideAndTheStoreStartsFromDefaults) {
  for (const CorruptCase& c : kCorruptFiles) {
    SCOPED_TRACE(c.name);
    fs::path caseDir = dir / c.name;
    fs::create_directory(caseDir);
    fs::path settings = caseDir / "settings.json";
    writeText(settings, c.contents);
    warnings.clear();

    Store store(settings, collect());

    // Nothing of a bad file is trusted, not even its good keys.
    EXPECT_FALSE(store.hasKey("Level2Lock"));
    EXPECT_EQ(store.getInt("Level2Lock"), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(mentions(warnings[0], settings.string())) << warnings[0];
    EXPECT_TRUE(mentions(warnings[0], c.problem)) << warnings[0];
    EXPECT_TRUE(mentions(warnings[0], setAsideName(settings, 1).string())) << warnings[0];
    EXPECT_FALSE(fs::exists(settings));
    EXPECT_EQ(readText(setAsideName(settings, 1)), c.contents);

    // The store works normally from there on.
    ASSERT_TRUE(store.setInt("coins", 5));
    Store reloaded(settings, collect());
    EXPECT_EQ(reloaded.getInt("coins"), 5);
    EXPECT_EQ(warnings.size(), 1u);
  }
}

TEST_F(CorruptFileTest, ASecondCorruptFileDoesNotReplaceTheFirst) {
  writeText(file, "first bad file");
  Store first(file, collect());
  writeText(file, "[\"second bad file\"]");
  Store second(file, collect());

  EXPECT_EQ(readText(setAsideName(file, 1)), "first bad file");
  EXPECT_EQ(readText(setAsideName(file, 2)), "[\"second bad file\"]");
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_TRUE(mentions(warnings[1], setAsideName(file, 2).string())) << warnings[1];
}

TEST_F(CorruptFileTest, UnreadableFileIsSetAsideToo) {
  // A directory where the file should be: it opens, but cannot be read.
  fs::create_directory(file);
  writeText(file / "inside", "kept");

  Store store(file, collect());

  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(mentions(warnings[0], "could not be read")) << warnings[0];
  EXPECT_EQ(readText(setAsideName(file, 1) / "inside"), "kept");
  ASSERT_TRUE(store.setInt("coins", 1));
  EXPECT_EQ(Store(file).getInt("coins"), 1);
}

}  // namespace
}  // namespace eng::prefs::testing
