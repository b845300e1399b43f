#pragma once
// The few file operations the settings store needs, with the guarantees a
// player's progress needs: a replaced file is always whole, old or new, and a
// file moved out of the way never lands on another one.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::prefs {

struct ReadResult {
  bool exists = false;
  bool regular = true;  // false for a directory, a device or a link: nothing is read
  bool tooBig = false;  // larger than the most that is read: nothing is read
  std::string contents;
  std::string error;  // empty when the file was read whole or does not exist
};

// Reads a regular file whole, if it is no larger than `mostBytes`. Something
// else at that path is reported as existing and not regular, and is not
// opened.
ReadResult readFile(const std::filesystem::path& file, size_t mostBytes);

// Writes `contents` to a temporary file of its own beside `file`, syncs it,
// renames it over `file` and syncs the directory, creating the directory if
// it is missing. Two processes saving the same file at once each write their
// own temporary file, so whichever renames last leaves a whole file. Returns
// an empty string on success, else the failed step and the OS error; a
// failure before the rename leaves `file` as it was, and no temporary file.
std::string replaceFile(const std::filesystem::path& file, std::string_view contents);

// Removes the temporary files that saves of `file` left behind (a process
// killed while saving): those of processes no longer running, so that they
// do not pile up, or, once no store uses `file`, all of them.
enum class Writers { Gone, All };
void removeTemporaries(const std::filesystem::path& file, Writers whose);

// An advisory lock on `<file>.lock`, held while the object lives and let go
// when the process ends however it ends: tells a copy of the game that
// another one is using the same settings. It is the process's: a second
// lock of the same file in one process is held too, and the first to go
// lets go of both.
class FileLock {
 public:
  enum class State { Held, HeldElsewhere, Unavailable };
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

std::filesystem::path lockFileOf(const std::filesystem::path& file);

// Renames `file` to the first free name `<file>.corrupt-N` (N = 1, 2, ...).
// Returns an empty string and sets `movedTo` on success, else the error.
std::string moveAside(const std::filesystem::path& file, std::filesystem::path& movedTo);

}  // namespace eng::prefs
