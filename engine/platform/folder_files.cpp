/*
 * Reads, checks and lists files directly in the file system. read() and list() return an empty
 * string on success and otherwise the reason, without the file's name.
 */
#include "engine/platform/folder_files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

std::string because(const char* what, int err) { return std::string(what) + " (" + std::strerror(err) + ")"; }

}  // namespace

// Opened without blocking, so that a FIFO where a file should be is refused
// instead of hanging the game.
std::string FolderFiles::read(const std::filesystem::path& file, std::string& bytes) const {
  bytes.clear();
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return because("cannot be opened", errno);
  struct stat info;
  std::string error;
  // Asking the open descriptor, not the path, means the file checked is the one read below, even
  // if the path is replaced in between.
  if (::fstat(fd, &info) != 0) {
    error = because("cannot be read", errno);
  } else if (S_ISDIR(info.st_mode)) {
    error = "is a directory, not a file";
  } else if (!S_ISREG(info.st_mode)) {
    error = "is not a regular file";
  } else {
    char buffer[8192];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      // A signal interrupted the call before any byte came; the read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = because("cannot be read", errno);
        break;
      }
      bytes.append(buffer, size_t(n));
    }
  }
  ::close(fd);
  // A read can fail after earlier chunks were appended, so a failure leaves no partial contents.
  if (!error.empty()) bytes.clear();
  return error;
}

bool FolderFiles::has(const std::filesystem::path& file) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

std::string FolderFiles::list(const std::filesystem::path& folder, std::vector<std::string>& names) const {
  names.clear();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // Kept apart from ec: an entry whose kind can't be found out is left out without making the
    // listing fail.
    std::error_code kind;
    if (entry.is_regular_file(kind)) names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting makes it repeatable.
  std::sort(names.begin(), names.end());
  return ec ? ec.message() : "";
}

}  // namespace eng
