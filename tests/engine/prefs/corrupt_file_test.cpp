/*
 * Feeds the store settings files that are damaged, or readable but holding values it cannot use,
 * and checks what it keeps, what it reports and what it leaves on disk. Two tables drive the main
 * loops: files that fail as a whole are expected to move to a ".corrupt-N" name with their
 * readable keys saved afresh, while a readable file with one bad value stays where it is. Stores
 * in a test report into the fixture's one list of warnings, so the counts cover reloads as well.
 * The remaining tests take cases where moving or overwriting the file would lose something.
 */
#include "tests/engine/prefs/prefs_fixture.hpp"

#include <map>

#include <nlohmann/json.hpp>

namespace eng::prefs::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// One row of input, also the form in which writeCase takes a BrokenFile's text.
struct CorruptCase {
  const char* name;
  std::string contents;
  const char* problem;  // expected in the warning
};

// Files that do not read as settings as a whole, and the integers that can
// still be read of them, key by key.
struct BrokenFile {
  // Also the name of the case's directory, so it must be unique and hold no slash. A repeated name
  // would find the earlier case's ".corrupt-1" still there.
  const char* name;
  std::string contents;
  const char* problem;  // expected in the warning
  // Leaving this empty changes what the test expects: the warning must speak of defaults, and no
  // settings file may exist after loading.
  std::map<std::string, int> salvaged;
};
// The row with a NUL needs its s suffix: a plain literal turned into std::string would end at the
// NUL, and the case would become a merely truncated file.
const BrokenFile kBrokenFiles[] = {
    {"garbage", "this is not json at all", "not valid JSON", {}},
    {"empty", "", "not valid JSON", {}},
    {"truncated", "{\n  \"Level2Lock\": 1,\n  \"coi", "not valid JSON", {{"Level2Lock", 1}}},
    {"cut after a backslash in a key", "{\"Level2Lock\": 1, \"coi\\", "not valid JSON", {{"Level2Lock", 1}}},
    {"cut after a backslash in a value", "{\"Level2Lock\": 1, \"hat\": \"re\\", "not valid JSON", {{"Level2Lock", 1}}},
    {"trailing garbage", "{\"Level2Lock\": 1} x", "not valid JSON", {{"Level2Lock", 1}}},
    {"trailing comma",
     "{\"Level2Lock\": 1, \"Level3Lock\": 1,}",
     "not valid JSON",
     {{"Level2Lock", 1}, {"Level3Lock", 1}}},
    {"key not utf-8",
     "{\"Level2Lock\": 1, \"\xff\": 1, \"soundBtn\": 5}",
     "not valid JSON",
     {{"Level2Lock", 1}, {"soundBtn", 5}}},
    {"number no double holds",
     "{\"Level2Lock\": 1, \"coins\": 1e400, \"Level3Lock\": 1}",
     "1e400",
     {{"Level2Lock", 1}, {"Level3Lock", 1}}},
    {"a NUL inside a string",
     "{\"Level2Lock\": 1, \"name\": \"a\0b\", \"volumeBtn\": 5}"s,
     "not valid JSON",
     {{"Level2Lock", 1}, {"volumeBtn", 5}}},
    {"a broken value among good ones",
     "{\"Level2Lock\": 1, \"hat\": [1, }, \"Level4Lock\": 1}",
     "not valid JSON",
     {{"Level2Lock", 1}, {"Level4Lock", 1}}},
    {"a missing colon", "{\"Level2Lock\" 1, \"Level3Lock\": 1}", "not valid JSON", {{"Level3Lock", 1}}},
    {"stray brackets",
     "{\"Level2Lock\": 1, ]], \"Level3Lock\": 1}",
     "not valid JSON",
     {{"Level2Lock", 1}, {"Level3Lock", 1}}},
    {"array", "[1, 2, 3]", "array", {}},
    {"a value nested 100,000 deep",
     "{\"Level2Lock\": 1, \"hat\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
     "nests deeper than 64 levels",
     {{"Level2Lock", 1}}},
    {"bare number", "42", "number", {}},
};

// Readable files with one value that is not a 32-bit integer.
const CorruptCase kBadValues[] = {
    {"float value", "{\"Level2Lock\": 1, \"coins\": 1.5}", "\"coins\": 1.5"},
    {"integral float value", "{\"Level2Lock\": 1, \"coins\": 2.0}", "\"coins\""},
    {"string value", "{\"Level2Lock\": 1, \"coins\": \"12\"}", "\"coins\": \"12\""},
    {"bool value", "{\"Level2Lock\": 1, \"soundBtn\": true}", "\"soundBtn\": true"},
    {"null value", "{\"Level2Lock\": 1, \"soundBtn\": null}", "\"soundBtn\": null"},
    {"nested object", "{\"Level2Lock\": 1, \"audio\": {\"on\": 1}}", "\"audio\""},
    {"above int32", "{\"Level2Lock\": 1, \"coins\": 2147483648}", "\"coins\": 2147483648"},
    {"above uint32", "{\"Level2Lock\": 1, \"coins\": 4294967297}", "\"coins\": 4294967297"},
    {"below int32", "{\"Level2Lock\": 1, \"coins\": -2147483649}", "\"coins\": -2147483649"},
    {"above int64", "{\"Level2Lock\": 1, \"coins\": 99999999999999999999999}", "\"coins\""},
};

// The suffix goes after the whole file name, extension included: settings.json with n = 1 gives
// settings.json.corrupt-1. Using += matters, since / would name a child of the file.
fs::path setAsideName(const fs::path& file, int n) {
  fs::path name = file;
  name += ".corrupt-" + std::to_string(n);
  return name;
}

class CorruptFileTest : public PrefsTest {
 protected:
  // The case's settings file, alone in its own directory, with no warnings yet.
  fs::path writeCase(const CorruptCase& c) {
    // A directory for each case lets every set-aside copy be expected under number 1, whatever
    // earlier cases left behind.
    fs::path caseDir = dir / c.name;
    fs::create_directory(caseDir);
    fs::path settings = caseDir / "settings.json";
    writeText(settings, c.contents);
    // The list is shared by the whole test, so without this the second case would already count
    // two warnings.
    warnings.clear();
    return settings;
  }
};

TEST_F(CorruptFileTest, IsSetAsideAndTheIntegersThatStillReadAreKept) {
  for (const BrokenFile& c : kBrokenFiles) {
    SCOPED_TRACE(c.name);
    fs::path settings = writeCase({c.name, c.contents, c.problem});

    Store store(settings, collect());

    // Keys missing from the row's map are checked too, so a value made up during salvage shows.
    // hasKey is needed beside getInt because an absent key also reads as 0.
    for (const char* key : {"Level2Lock", "Level3Lock", "Level4Lock", "soundBtn", "volumeBtn", "coins"}) {
      auto salvaged = c.salvaged.find(key);
      EXPECT_EQ(store.hasKey(key), salvaged != c.salvaged.end()) << key;
      EXPECT_EQ(store.getInt(key), salvaged == c.salvaged.end() ? 0 : salvaged->second) << key;
    }
    // An ASSERT here keeps warnings[0] from being read out of an empty list. It also leaves the
    // whole test, so later rows do not run after such a failure.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(mentions(warnings[0], settings.string())) << warnings[0];
    EXPECT_TRUE(mentions(warnings[0], c.problem)) << warnings[0];
    EXPECT_TRUE(mentions(warnings[0], setAsideName(settings, 1).string())) << warnings[0];
    EXPECT_TRUE(
        mentions(warnings[0], c.salvaged.empty() ? "starting from defaults" : "keeping what could still be read"))
        << warnings[0];
    // Both helpers open files in binary mode, so the comparison covers the stray 0xff byte and the
    // NUL as well.
    EXPECT_EQ(readText(setAsideName(settings, 1)), c.contents) << "the file as it was";

    // What was kept is on disk already, so that a start that changes nothing still finds it.
    EXPECT_EQ(fs::exists(settings), !c.salvaged.empty());
    // Must come before the setInt below, which rewrites the file and would hide a salvage that had
    // only reached memory. These stores get no collector, so they add nothing to the count checked
    // at the end.
    for (const auto& [key, value] : c.salvaged) EXPECT_EQ(Store(settings).getInt(key), value) << key;

    // The store works normally from there on.
    ASSERT_TRUE(store.setInt("coins", 5));
    // This store does report into the same list, so a count still at 1 shows that the rewritten
    // file loads without complaint.
    Store reloaded(settings, collect());
    EXPECT_EQ(reloaded.getInt("coins"), 5);
    EXPECT_EQ(warnings.size(), 1u);
  }
}

TEST_F(CorruptFileTest, ReadableValuesOtherThanIntegersAreSalvagedToo) {
  // The comma before the last brace is what makes this invalid JSON; each value in it is well
  // formed.
  writeText(file, "{\"Level2Lock\": 1, \"hat\": \"red\", \"audio\": {\"on\": 1},}");
  Store store(file, collect());
  auto saved = nlohmann::json::parse(readText(file));
  EXPECT_EQ(saved["Level2Lock"], 1);
  EXPECT_EQ(saved["hat"], "red");
  EXPECT_EQ(saved["audio"]["on"], 1);
  ASSERT_EQ(warnings.size(), 1u);
  // The keys are expected in sorted order, not file order: "audio" comes before "hat" although the
  // file has them the other way round.
  EXPECT_TRUE(mentions(warnings[0], "\"Level2Lock\", \"audio\", \"hat\"")) << warnings[0];
}

// Saving would write over the only copy of the file's unreadable part.
TEST_F(CorruptFileTest, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
  // 1e400 is beyond the range of a double, so the file counts as corrupt and the store has to try
  // moving it.
  const std::string contents = "{\"Level2Lock\": 1, \"coins\": 1e400}";
  // No name with ".corrupt-N" after it fits the file system, even for root.
  fs::path longName = dir / std::string(250, 's');
  // The name's 250 bytes fit the usual limit of 255, but ".corrupt-1" adds 10 and makes 260, so
  // the file can be created and not renamed.
  writeText(longName, contents);
  Store store(longName, collect());
  EXPECT_EQ(store.getInt("Level2Lock"), 1) << "played on with what could be read";
  EXPECT_FALSE(store.setInt("Level3Lock", 1));
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(readText(longName), contents);
  // One warning comes from loading and at least one more from the refused saves; how often a
  // refusal is repeated is left open.
  ASSERT_GE(warnings.size(), 2u);
  EXPECT_TRUE(mentions(warnings[0], "could not be set aside")) << warnings[0];
}

// Nothing can be salvaged from the first text, so the path is free again for the second. The
// second is valid JSON but an array, and must get number 2 because number 1 is taken.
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

// Unlike the broken files above, these parse as a whole, so one unusable value must cost neither
// its neighbours nor the file's place on disk.
TEST_F(CorruptFileTest, ABadValueIsSkippedByNameAndEveryOtherKeyKept) {
  for (const CorruptCase& c : kBadValues) {
    SCOPED_TRACE(c.name);
    fs::path settings = writeCase(c);

    Store store(settings, collect());

    EXPECT_EQ(store.getInt("Level2Lock"), 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(mentions(warnings[0], "skipped")) << warnings[0];
    // The out-of-range rows guard against narrowing: 4294967297 is 2^32 + 1 and would pass for 1
    // if cut to 32 bits.
    EXPECT_TRUE(mentions(warnings[0], c.problem)) << warnings[0];
    EXPECT_FALSE(fs::exists(setAsideName(settings, 1)));
  }
}

TEST_F(CorruptFileTest, ASaveKeepsKeysThisBuildCannotRead) {
  // Three values getInt cannot give back: a number too large, a string and an object.
  writeText(file, "{\"Level2Lock\": 1, \"coins\": 4294967297, \"hat\": \"red\", \"audio\": {\"on\": 1}}");
  Store store(file, collect());

  ASSERT_TRUE(store.setInt("Level3Lock", 1));

  Store reloaded(file, collect());
  EXPECT_EQ(reloaded.getInt("Level2Lock"), 1);
  EXPECT_EQ(reloaded.getInt("Level3Lock"), 1);
  // Parsed directly, since the store's own interface cannot show these values. Finding 4294967297
  // rather than 1 proves that the number was not narrowed on the way through.
  auto saved = nlohmann::json::parse(readText(file));
  EXPECT_EQ(saved["coins"], 4294967297u);
  EXPECT_EQ(saved["hat"], "red");
  EXPECT_EQ(saved["audio"]["on"], 1);
}

// The old text is preserved only until its key is set; after that the new integer must win over
// it.
TEST_F(CorruptFileTest, SettingAKeyThatDidNotReadReplacesItsOldValue) {
  writeText(file, "{\"coins\": \"many\"}");
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("coins", 7));
  EXPECT_EQ(nlohmann::json::parse(readText(file))["coins"], 7);
}

TEST_F(CorruptFileTest, SomethingOtherThanAFileIsNeitherMovedNorReplaced) {
  fs::create_directory(file);
  // Something inside the directory makes it visible if the store empties or replaces it.
  writeText(file / "inside", "kept");

  Store store(file, collect());

  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(mentions(warnings[0], file.string())) << warnings[0];
  EXPECT_TRUE(mentions(warnings[0], "not a regular file")) << warnings[0];
  EXPECT_FALSE(fs::exists(setAsideName(file, 1)));

  // The game plays on with the values in memory, and never writes there.
  EXPECT_FALSE(store.setInt("coins", 1));
  // A false return tells of the save alone: the value is still in memory and readable.
  EXPECT_EQ(store.getInt("coins"), 1);
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(readText(file / "inside"), "kept");
}

}  // namespace
}  // namespace eng::prefs::testing
