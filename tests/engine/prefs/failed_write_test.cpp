/*
 * Makes saves fail through a file size limit or an impossible directory, then checks that the old
 * file survives, the system's error is reported and the value stays in memory. The limit holds for
 * the whole process, so each one sits in its own block and ends before the next save is expected
 * to succeed. Later writes or flushes must then bring the file level with memory.
 */
#include "tests/engine/prefs/prefs_fixture.hpp"

namespace eng::prefs::testing {
namespace {

namespace fs = std::filesystem;

using FailedWriteTest = PrefsTest;

TEST_F(FailedWriteTest, KeepsThePreviousFileAndReportsTheOsError) {
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("Level2Lock", 1));
  const std::string before = readText(file);

  {
    // The limit is the present size, so any growth fails. One key takes 19 bytes; the second would
    // make it 35.
    FileSizeLimit limit(before.size());
    EXPECT_FALSE(store.setInt("Level3Lock", 1));
  }

  EXPECT_EQ(readText(file), before);
  // A failed save must also clean up after itself: no half-written temporary file may remain.
  EXPECT_EQ(filesIn(dir), std::vector<fs::path>{"settings.json"});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(mentions(warnings[0], file.string())) << warnings[0];
  EXPECT_TRUE(mentions(warnings[0], "File too large")) << warnings[0];
  EXPECT_EQ(store.getInt("Level3Lock"), 1);
}

TEST_F(FailedWriteTest, ValueKeptInMemoryIsSavedByTheNextSuccessfulWrite) {
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("Level2Lock", 1));
  {
    FileSizeLimit limit(readText(file).size());
    ASSERT_FALSE(store.setInt("Level3Lock", 1));
  }
  EXPECT_EQ(store.saves(), 1) << "a failed write is not counted as a save";

  // Setting the same value again must still write, since the file lacks it.
  EXPECT_TRUE(store.setInt("Level3Lock", 1));
  // Comparing only with the value in memory would find no change and skip this write.
  EXPECT_EQ(store.saves(), 2);
  Store reloaded(file, collect());
  EXPECT_EQ(reloaded.getInt("Level2Lock"), 1);
  EXPECT_EQ(reloaded.getInt("Level3Lock"), 1);
  EXPECT_EQ(warnings.size(), 1u);
}

// What the app does on its way to the background: a change whose write
// failed reaches the file, and a file gone from under the store comes back.
TEST_F(FailedWriteTest, AFlushWritesWhatMemoryHolds) {
  Store store(file, collect());
  ASSERT_TRUE(store.setInt("Level2Lock", 1));
  {
    FileSizeLimit limit(readText(file).size());
    ASSERT_FALSE(store.setInt("Level3Lock", 1));
  }
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(Store(file, collect()).getInt("Level3Lock"), 1);
  // Nothing has changed in memory since the last flush, so the next one must write regardless of
  // pending changes.
  fs::remove(file);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(Store(file, collect()).getInt("Level2Lock"), 1);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(FailedWriteTest, DirectoryThatCannotBeCreatedIsReported) {
  // A regular file in the parent's place stops even root, which a permission bit would not.
  const fs::path blocker = dir / "blocker";
  writeText(blocker, "a regular file, not a directory");
  const fs::path settings = blocker / "settings.json";

  Store store(settings, collect());
  // Loading treats the unreachable path as having no settings yet; the trouble is told at the
  // first save.
  EXPECT_TRUE(warnings.empty());
  EXPECT_FALSE(store.setInt("coins", 3));

  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(mentions(warnings[0], settings.string())) << warnings[0];
  EXPECT_TRUE(mentions(warnings[0], "Not a directory")) << warnings[0];
  EXPECT_EQ(store.getInt("coins"), 3);
  EXPECT_EQ(readText(blocker), "a regular file, not a directory");
}

}  // namespace
}  // namespace eng::prefs::testing
