#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/prefs/prefs_fixture.hpp"

namespace eng::prefs::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kWriterWarned = 3;

// Counts up from what the file holds, writing "a" then "b", until killed.
// It resumes after "b", the last value known to be complete, so a restart
// keeps b <= a <= b + 1 too.
[[noreturn]] void runWriter(const std::filesystem::path& file) {
  ::alarm(30);  // never outlive a test run that died
  // Any warning (a corrupt file, a failed save) ends the writer, which the
  // test then sees as an exit instead of a kill.
  Store store(file, [](const std::string&) { ::_exit(kWriterWarned); });
  for (int i = store.getInt("b") + 1;; ++i) {
    store.setInt("a", i);
    store.setInt("b", i);
  }
}

using DurabilityTest = PrefsTest;

TEST_F(DurabilityTest, WriterKilledAtRandomLeavesAWholeFile) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> killDelayUs(0, 8000);
  const auto deadline = std::chrono::steady_clock::now() + 2500ms;
  int rounds = 0;
  int lastA = 0;

  while (std::chrono::steady_clock::now() < deadline) {
    pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) runWriter(file);
    std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << rounds << ": the writer stopped by itself, status " << status;

    Store reader(file, collect());
    ASSERT_TRUE(warnings.empty()) << "round " << rounds << ": " << warnings.front();
    const int a = reader.getInt("a");
    const int b = reader.getInt("b");
    // "a" is written first, so the file holds either a == b or a == b + 1.
    ASSERT_TRUE(b <= a && a <= b + 1) << "round " << rounds << ": a = " << a << ", b = " << b;
    ASSERT_GE(a, lastA) << "round " << rounds << ": a saved value went back";
    lastA = a;
    ++rounds;
  }
  // The kills must have come while writing, not only before the first write.
  EXPECT_GT(lastA, rounds / 2) << "after " << rounds << " rounds";
  RecordProperty("rounds", rounds);
  RecordProperty("values_written", lastA);
}

}  // namespace
}  // namespace eng::prefs::testing
