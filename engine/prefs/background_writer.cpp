/*
 * Hands the newest contents to a writing thread through a single slot guarded by a mutex. One
 * condition variable serves both sides, the thread waiting for work and callers waiting for it to
 * finish, hence notify_all.
 */
#include "engine/prefs/background_writer.hpp"

#include <utility>

namespace eng::prefs {

BackgroundWriter::BackgroundWriter(std::filesystem::path file, Write write)
    : file_(std::move(file)), write_(std::move(write)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::hand(std::string contents) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(contents);
  }
  changed_.notify_all();
}

void BackgroundWriter::wait() {
  std::unique_lock lock(mutex_);
  // Both tests are needed: the slot is already empty while its contents are being written.
  changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::vector<std::string> BackgroundWriter::takeResults() {
  std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

// The thread ends only once nothing is pending, so that a writer going away
// still leaves the newest contents on disk.
void BackgroundWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;
    std::string contents = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    // Unlocked during the slow write, so hand() can fill the slot meanwhile; the loop then finds
    // it without a new signal.
    lock.unlock();
    std::string error = write_(file_, contents);
    lock.lock();
    writing_ = false;
    results_.push_back(std::move(error));
    changed_.notify_all();
  }
}

}  // namespace eng::prefs
