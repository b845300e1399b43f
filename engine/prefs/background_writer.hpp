#pragma once
// Writes a file's newest contents on a thread of its own, so that whoever
// hands them over never waits on the disk: a durable replace waits for the
// disk twice, which takes a few milliseconds on a quiet one and hundreds on
// one busy with other writing. Contents handed over while a write is under
// way replace any not yet started: only the newest is worth writing.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng::prefs {

class BackgroundWriter {
 public:
  // Replaces `file` with `contents`; returns an empty string on success,
  // else what failed (replaceFile's contract).
  using Write = std::function<std::string(const std::filesystem::path& file, std::string_view contents)>;

  BackgroundWriter(std::filesystem::path file, Write write);
  ~BackgroundWriter();  // writes what is still pending first
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void hand(std::string contents);
  // Returns once everything handed over so far is written (or failed).
  void wait();
  // What each write finished since the last call said: empty strings for
  // the writes that succeeded, the errors of the others, in order.
  std::vector<std::string> takeResults();

 private:
  void run();

  const std::filesystem::path file_;
  const Write write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> pending_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> results_;
  std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace eng::prefs
