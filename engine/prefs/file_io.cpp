#include "engine/prefs/file_io.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::prefs {
namespace fs = std::filesystem;

namespace {

std::string osError(std::string_view step, const fs::path& path, int err) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(err);
}

fs::path directoryOf(const fs::path& file) {
  fs::path dir = file.parent_path();
  return dir.empty() ? fs::path(".") : dir;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Reads to the end, or until `most` bytes are in.
bool readAll(int fd, std::string& out, size_t most) {
  char buffer[4096];
  while (out.size() < most) {
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, most - out.size()));
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

// "<file>.tmp-<pid>-<n>": the process's id tells a temporary file whose
// writer is gone from one being written.
constexpr std::string_view kTemporaryMark = ".tmp-";

fs::path temporaryName(const fs::path& file, long pid, unsigned n) {
  fs::path temp = file;
  temp += std::string(kTemporaryMark) + std::to_string(pid) + "-" + std::to_string(n);
  return temp;
}

// A new file of this process's own beside `file`, never one that is there.
int createTemporary(const fs::path& file, fs::path& temp) {
  static std::atomic<unsigned> saves{0};
  for (;;) {
    temp = temporaryName(file, long(::getpid()), saves++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    // Left by an earlier process of the same id: take the next name.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Makes a rename in `dir` survive a power loss.
std::string syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return osError("opening directory", dir, errno);
  int rc = ::fsync(fd);
  int err = errno;
  ::close(fd);
  // Some filesystems cannot sync a directory and say so with EINVAL; there is
  // nothing more to do on them.
  if (rc != 0 && err != EINVAL) return osError("syncing directory", dir, err);
  return {};
}

}  // namespace

ReadResult readFile(const fs::path& file, size_t mostBytes) {
  ReadResult result;
  struct stat info;
  if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    result.exists = true;
    result.regular = false;
    return result;
  }
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      result.exists = true;
      result.error = osError("opening", file, errno);
    }
    return result;
  }
  result.exists = true;
  // Asked of the file opened, and again as it is read, since it may grow.
  if (::fstat(fd, &info) == 0 && uint64_t(info.st_size) > mostBytes) {
    result.tooBig = true;
  } else if (!readAll(fd, result.contents, mostBytes + 1)) {
    result.error = osError("reading", file, errno);
  } else if (result.contents.size() > mostBytes) {
    result.tooBig = true;
    result.contents.clear();
  }
  ::close(fd);
  return result;
}

std::string replaceFile(const fs::path& file, std::string_view contents) {
  fs::path temp;
  int fd = createTemporary(file, temp);
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    fs::create_directories(directoryOf(file), ec);
    if (ec) return "creating directory " + directoryOf(file).string() + ": " + ec.message();
    fd = createTemporary(file, temp);
  }
  if (fd < 0) return osError("creating", temp, errno);

  std::string error;
  if (!writeAll(fd, contents)) {
    error = osError("writing", temp, errno);
  } else if (::fsync(fd) != 0) {
    error = osError("syncing", temp, errno);
  }
  if (::close(fd) != 0 && error.empty()) error = osError("closing", temp, errno);
  if (error.empty() && std::rename(temp.c_str(), file.c_str()) != 0) {
    error = osError("renaming " + temp.string() + " to", file, errno);
  }
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  return syncDirectory(directoryOf(file));
}

void removeTemporaries(const fs::path& file, Writers whose) {
  const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(directoryOf(file), ec)) {
    std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    // Only a writer that is gone; a live one (this process, or another copy
    // of the game) may be about to rename it.
    bool gone = pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    if (gone || whose == Writers::All) ::unlink(entry.path().c_str());
  }
}

fs::path lockFileOf(const fs::path& file) {
  fs::path lock = file;
  lock += ".lock";
  return lock;
}

// A lock of the process, not of the open file: another store of the same
// file in this process is no other copy of the game, and takes it too.
FileLock::FileLock(const fs::path& file) {
  fd_ = ::open(lockFileOf(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd_ < 0) return;
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  int rc;
  do rc = ::fcntl(fd_, F_SETLK, &whole);
  while (rc != 0 && errno == EINTR);
  if (rc == 0)
    state_ = State::Held;
  else if (errno == EACCES || errno == EAGAIN)
    state_ = State::HeldElsewhere;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // lets the lock go; the file stays, for the next copy to lock
}

std::string moveAside(const fs::path& file, fs::path& movedTo) {
  constexpr int kMaxTries = 10000;
  for (int n = 1; n <= kMaxTries; ++n) {
    fs::path candidate = file;
    candidate += ".corrupt-" + std::to_string(n);
    // Check, then rename: only this game writes here, so nothing can take the
    // name in between, and rename alone would replace an earlier one.
    struct stat existing;
    if (::lstat(candidate.c_str(), &existing) == 0) continue;
    if (errno != ENOENT) return osError("checking", candidate, errno);
    if (std::rename(file.c_str(), candidate.c_str()) != 0) {
      return osError("renaming " + file.string() + " to", candidate, errno);
    }
    movedTo = candidate;
    // The move has happened either way; the next save syncs the directory.
    syncDirectory(directoryOf(file));
    return {};
  }
  return "no free name to set " + file.string() + " aside";
}

}  // namespace eng::prefs
