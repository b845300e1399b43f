#include "engine/prefs/file_io.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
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

bool readAll(int fd, std::string& out) {
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
}

int createForWriting(const fs::path& file) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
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

ReadResult readFile(const fs::path& file) {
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
  if (!readAll(fd, result.contents)) result.error = osError("reading", file, errno);
  ::close(fd);
  return result;
}

std::string replaceFile(const fs::path& file, std::string_view contents) {
  // One fixed name: a crash leaves at most one stale temporary file, which the
  // next save truncates.
  fs::path temp = file;
  temp += ".tmp";
  int fd = createForWriting(temp);
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    fs::create_directories(directoryOf(file), ec);
    if (ec) return "creating directory " + directoryOf(file).string() + ": " + ec.message();
    fd = createForWriting(temp);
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
