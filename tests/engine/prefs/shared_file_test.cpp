// A settings file is the player's progress whatever else happens to it:
// two copies of the game saving it at once, a save that failed just before
// the game was closed, a file far too big to be settings.
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/json/bounded_read.hpp"
#include "tests/engine/prefs/prefs_fixture.hpp"

namespace eng::prefs::testing {
namespace {

namespace fs = std::filesystem;

// One end of a pipe read to its end: what a child process said.
std::string drain(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, size_t(n));
  }
  return text;
}

void waitForByte(int fd) {
  char byte;
  while (::read(fd, &byte, 1) < 0 && errno == EINTR) {
  }
}

// A copy of the game saving `key` `saves` times, its warnings a line each
// down `said`. It opens its store, says so with a byte down `ready`, and
// starts saving once a byte comes up `go`, so that both copies are running
// before either saves.
[[noreturn]] void runCopy(const fs::path& file, const std::string& key, int saves, int said, int ready, int go) {
  ::alarm(120);  // never outlive a test run that died
  Store store(file, [said](const std::string& message) {
    std::string line = message + "\n";
    if (::write(said, line.data(), line.size()) < 0) ::_exit(3);
  });
  if (::write(ready, "r", 1) != 1) ::_exit(3);
  waitForByte(go);
  for (int i = 1; i <= saves; ++i) store.setInt(key, i);
  ::_exit(0);
}

using SharedFileTest = PrefsTest;

// Two copies of the game on one settings file: each save writes a temporary
// file of its own, so a reader only ever finds a whole file, neither copy
// sees a save of its fail, and the second to start is told, once, that it
// is not alone.
TEST_F(SharedFileTest, TwoCopiesSavingAtOnceLeaveAWholeFileAndTheSecondIsToldOnce) {
  constexpr int kSaves = 300;
  { Store(file).setInt("Level2Lock", 1); }
  int said[2][2], ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  pid_t copies[2];
  for (int c = 0; c < 2; ++c) {
    ASSERT_EQ(::pipe(said[c]), 0);
    copies[c] = ::fork();
    ASSERT_GE(copies[c], 0);
    if (copies[c] == 0) runCopy(file, c == 0 ? "coinsA" : "coinsB", kSaves, said[c][1], ready[1], go[0]);
    ::close(said[c][1]);
    waitForByte(ready[0]);  // the first holds the file before the second starts
  }
  ASSERT_EQ(::write(go[1], "gg", 2), 2);

  int reads = 0, torn = 0;
  std::string tornText;
  for (int running = 2; running > 0;) {
    std::string text = readText(file);
    ++reads;
    ParsedJson parsed = parseJson(text);
    if (!parsed.error.empty() || !parsed.doc.is_object() || !parsed.doc.contains("Level2Lock")) {
      ++torn;
      tornText = text;
    }
    running = 0;
    for (pid_t copy : copies) running += ::waitpid(copy, nullptr, WNOHANG) == 0;
  }
  std::string first = drain(said[0][0]), second = drain(said[1][0]);
  for (int fd : {said[0][0], said[1][0], ready[0], ready[1], go[0], go[1]}) ::close(fd);

  EXPECT_EQ(torn, 0) << "of " << reads << " reads, for instance:\n" << tornText;
  EXPECT_EQ(first, "") << "the first copy";
  EXPECT_TRUE(mentions(second, "another copy of the game is using the settings file " + file.string())) << second;
  EXPECT_EQ(second.find('\n'), second.size() - 1) << "told more than once, or of more:\n" << second;
  Store after(file, collect());
  EXPECT_EQ(after.getInt("Level2Lock"), 1);
  EXPECT_TRUE(after.getInt("coinsA") == kSaves || after.getInt("coinsB") == kSaves) << readText(file);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(filesIn(dir), std::vector<fs::path>{"settings.json"}) << "a temporary file was left";
}

// The disk is full, a change fails to save, room is made, and the game is
// closed before anything else changes: the last flush, as the store goes,
// tries the failed save again, in the window's background writer or not.
TEST_F(SharedFileTest, ASaveThatFailedIsTriedAgainAsTheStoreGoes) {
  for (bool inBackground : {false, true}) {
    SCOPED_TRACE(inBackground ? "saving in the background" : "saving at once");
    fs::remove(file);
    warnings.clear();
    {
      Store store(file, collect());
      if (inBackground) store.saveInBackground();
      ASSERT_TRUE(store.setInt("Level2Lock", 1));
      ASSERT_TRUE(store.flush());
      {
        FileSizeLimit full(readText(file).size());  // the disk is full
        store.setInt("Level3Lock", 1);
        EXPECT_FALSE(store.flush());
      }
    }
    EXPECT_EQ(Store(file).getInt("Level3Lock"), 1) << readText(file);
    EXPECT_FALSE(warnings.empty()) << "the failed save was not told";
    for (const std::string& warning : warnings) EXPECT_TRUE(mentions(warning, "File too large")) << warning;
  }
}

TEST_F(SharedFileTest, AFileLargerThanAnySettingsFileIsSetAsideWholeAndTheGameStartsFromDefaults) {
  // Valid settings, padded past the most a settings file may be.
  std::string big = "{\"Level2Lock\": 1" + std::string(Store::kMaxFileBytes, ' ') + "}";
  writeText(file, big);
  Store store(file, collect());
  EXPECT_FALSE(store.hasKey("Level2Lock"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(
      mentions(warnings[0], file.string() + " is larger than " + std::to_string(Store::kMaxFileBytes) + " bytes"))
      << warnings[0];
  EXPECT_TRUE(mentions(warnings[0], "set aside as " + file.string() + ".corrupt-1")) << warnings[0];
  EXPECT_EQ(readText(file.string() + ".corrupt-1"), big);
  EXPECT_TRUE(store.setInt("coins", 5));
  EXPECT_EQ(Store(file).getInt("coins"), 5);

  // One byte less is read as settings.
  std::string largest = "{\"Level2Lock\": 1" + std::string(Store::kMaxFileBytes - 17, ' ') + "}";
  ASSERT_EQ(largest.size(), Store::kMaxFileBytes);
  writeText(file, largest);
  warnings.clear();
  EXPECT_EQ(Store(file, collect()).getInt("Level2Lock"), 1);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Bigger than the memory the game may take: nothing of it is read.
TEST_F(SharedFileTest, AFileBiggerThanMemoryIsNotRead) {
  {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{6} << 30), 0) << "no sparse files here";
    ::close(fd);
  }
  Store store(file, collect());
  EXPECT_FALSE(store.hasKey("Level2Lock"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(mentions(warnings[0], "is larger than " + std::to_string(Store::kMaxFileBytes) + " bytes"))
      << warnings[0];
  EXPECT_TRUE(fs::exists(file.string() + ".corrupt-1"));
}

}  // namespace
}  // namespace eng::prefs::testing
