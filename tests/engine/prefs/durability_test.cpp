#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/prefs/prefs_fixture.hpp"

namespace eng::prefs::testing {
namespace {

constexpr int kWriterWarned = 3;
constexpr int kRounds = 200;
// Only turns a writer that hangs into a failure; no round comes near it.
constexpr int kHangMs = 60'000;

// Counts up from what the file holds, writing "a" then "b", until killed.
// It resumes after "b", the last value known to be complete, so a restart
// keeps b <= a <= b + 1 too. Once its first pair is saved it sends that
// value down `saved` and goes on writing, so the kill that follows always
// comes while it is writing for real. In the background, as a window
// saves, its first pair is known saved once flushed.
[[noreturn]] void runWriter(const std::filesystem::path& file, int saved, bool inBackground) {
  ::alarm(kHangMs / 1000);  // never outlive a test run that died
  // Any warning (a corrupt file, a failed save) ends the writer, which the
  // test then sees as an exit instead of a kill.
  Store store(file, [](const std::string&) { ::_exit(kWriterWarned); });
  if (inBackground) store.saveInBackground();
  int first = store.getInt("b") + 1;
  store.setInt("a", first);
  store.setInt("b", first);
  if (inBackground && !store.flush()) ::_exit(kWriterWarned);
  if (::write(saved, &first, sizeof first) != sizeof first) ::_exit(kWriterWarned);
  for (int i = first + 1;; ++i) {
    store.setInt("a", i);
    store.setInt("b", i);
  }
}

// The first value a writer reported saved, or nothing if it ended first.
std::optional<int> firstSaved(int pipe) {
  pollfd ready{pipe, POLLIN, 0};
  int polled;
  do polled = ::poll(&ready, 1, kHangMs);
  while (polled < 0 && errno == EINTR);
  int value = 0;
  if (polled != 1 || ::read(pipe, &value, sizeof value) != sizeof value) return std::nullopt;
  return value;
}

// Saving at once, as headless runs do, or in the background, as a window does.
class DurabilityTest : public PrefsTest, public ::testing::WithParamInterface<bool> {};

// Each round a fresh writer is killed at a random moment of its saving, and
// the file must read whole: no warning, the pair consistent, and nothing the
// writer had been told was saved lost.
TEST_P(DurabilityTest, WriterKilledAtRandomLeavesAWholeFile) {
  const bool inBackground = GetParam();
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> killDelayUs(0, 8000);
  int lastA = 0;
  int killedBetweenAAndB = 0;

  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(fds[0]);
      runWriter(file, fds[1], inBackground);
    }
    ::close(fds[1]);
    std::optional<int> saved = firstSaved(fds[0]);
    ::close(fds[0]);
    if (saved) std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(saved) << "round " << round << ": the writer never reported its first save, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer stopped by itself, status " << status;

    Store reader(file, collect());
    ASSERT_TRUE(warnings.empty()) << "round " << round << ": " << warnings.front();
    const int a = reader.getInt("a");
    const int b = reader.getInt("b");
    // "a" is written first, so the file holds either a == b or a == b + 1.
    ASSERT_TRUE(b <= a && a <= b + 1) << "round " << round << ": a = " << a << ", b = " << b;
    ASSERT_GE(b, *saved) << "round " << round << ": a save that had returned was lost";
    ASSERT_GE(a, lastA) << "round " << round << ": a saved value went back";
    lastA = a;
    killedBetweenAAndB += a == b + 1;
  }
  RecordProperty("values_written", lastA);
  RecordProperty("killed_between_a_and_b", killedBetweenAAndB);
}

INSTANTIATE_TEST_SUITE_P(Prefs, DurabilityTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheBackground" : "AtOnce"; });

}  // namespace
}  // namespace eng::prefs::testing
