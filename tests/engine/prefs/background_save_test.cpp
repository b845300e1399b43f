// Saving in the background: a change never waits on the disk, the newest
// values are what ends up written, and a failure is told where the store is
// used, at its next call.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/engine/prefs/prefs_fixture.hpp"

namespace eng::prefs::testing {
namespace {

using namespace std::chrono_literals;

// A disk whose writes the test holds until it lets them go. A write that
// is never let go gives up after a long while and says so, so that a store
// that waited on it fails the test instead of hanging it.
class HeldDisk {
 public:
  Store::Write writer() {
    return [this](const std::filesystem::path&, std::string_view contents) {
      std::unique_lock lock(mutex_);
      written_.emplace_back(contents);
      changed_.notify_all();
      if (!changed_.wait_for(lock, 60s, [this] { return released_; })) gaveUp_ = true;
      return std::string(failWith_);
    };
  }
  void waitForWrites(size_t n) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return written_.size() >= n; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  void failWith(std::string error) {
    std::lock_guard lock(mutex_);
    failWith_ = std::move(error);
  }
  std::vector<std::string> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  bool gaveUp() {
    std::lock_guard lock(mutex_);
    return gaveUp_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> written_;
  bool released_ = false;
  bool gaveUp_ = false;
  std::string failWith_;
};

using BackgroundSaveTest = PrefsTest;

TEST_F(BackgroundSaveTest, AChangeDoesNotWaitOnTheDiskAndTheNewestValuesAreWritten) {
  HeldDisk disk;
  Store store(file, collect());
  store.saveInBackground(disk.writer());

  // The first save is held on the disk; the store's caller goes on.
  EXPECT_TRUE(store.setInt("soundBtn", 0));
  disk.waitForWrites(1);
  EXPECT_TRUE(store.setInt("volumeBtn", 0));
  EXPECT_TRUE(store.setInt("Level2Lock", 1));
  EXPECT_TRUE(store.setInt("Level2Lock", 2));
  EXPECT_EQ(store.getInt("Level2Lock"), 2);
  disk.release();
  disk.waitForWrites(2);
  // What came while the first write was held is written once, newest only.
  std::vector<std::string> written = disk.written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_TRUE(mentions(written[0], "soundBtn") && !mentions(written[0], "volumeBtn")) << written[0];
  EXPECT_TRUE(mentions(written[1], "\"volumeBtn\":0") && mentions(written[1], "\"Level2Lock\":2")) << written[1];

  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(disk.gaveUp()) << "a save waited on the disk";
  EXPECT_EQ(disk.written().back(), written[1]);
  EXPECT_EQ(store.saves(), int(disk.written().size()));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(BackgroundSaveTest, AFailedSaveIsToldAtTheNextCallOnTheCallersThreadAndTriedAgain) {
  HeldDisk disk;
  disk.release();
  disk.failWith("writing settings.json.tmp: No space left on device");
  std::thread::id toldOn;
  Store store(file, [&](const std::string& message) {
    warnings.push_back(message);
    toldOn = std::this_thread::get_id();
  });
  store.saveInBackground(disk.writer());

  EXPECT_TRUE(store.setInt("Level2Lock", 1));  // not known yet
  EXPECT_FALSE(store.flush());
  ASSERT_FALSE(warnings.empty());
  for (const std::string& warning : warnings) EXPECT_TRUE(mentions(warning, "No space left on device")) << warning;
  EXPECT_EQ(toldOn, std::this_thread::get_id());
  EXPECT_EQ(store.saves(), 0);

  // The disk has room again: the same value is saved, since the file is behind.
  disk.failWith("");
  size_t before = disk.written().size();
  EXPECT_FALSE(store.setInt("Level2Lock", 1));  // the last save known failed
  EXPECT_TRUE(store.flush());
  EXPECT_GT(disk.written().size(), before);
  EXPECT_TRUE(mentions(disk.written().back(), "\"Level2Lock\":1"));
  EXPECT_TRUE(store.setInt("Level2Lock", 1));
}

TEST_F(BackgroundSaveTest, TheFileHoldsTheNewestValuesOnceTheStoreIsGone) {
  {
    Store store(file, collect());
    store.saveInBackground();
    for (int level = 1; level <= 50; ++level) store.setInt("Level4Lock", level);
  }
  EXPECT_TRUE(mentions(readText(file), "\"Level4Lock\":50")) << readText(file);
  EXPECT_EQ(filesIn(dir), std::vector<std::filesystem::path>{"settings.json"}) << "a temporary file was left";
  Store again(file, collect());
  EXPECT_EQ(again.getInt("Level4Lock"), 50);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(BackgroundSaveTest, AFileThatMustNotBeWrittenStaysRefused) {
  std::filesystem::create_directory(file);  // something else stands there
  Store store(file, collect());
  store.saveInBackground();
  EXPECT_FALSE(store.setInt("Level2Lock", 1));
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
}  // namespace eng::prefs::testing
