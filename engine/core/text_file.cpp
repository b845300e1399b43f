/*
 * Reads a file through one descriptor, checking its kind before reading and closing it on success
 * and failure alike.
 */
#include "engine/core/text_file.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

std::string because(const char* what, int err) { return std::string(what) + " (" + std::strerror(err) + ")"; }

}  // namespace

std::string readTextFile(const std::filesystem::path& file, std::string& text) {
  text.clear();
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat could
  // reject it.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return because("cannot be opened", errno);
  struct stat info;
  std::string error;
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
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = because("cannot be read", errno);
        break;
      }
      text.append(buffer, size_t(n));
    }
  }
  ::close(fd);
  // Drops chunks read before a failure, so an error never comes with partial text.
  if (!error.empty()) text.clear();
  return error;
}

}  // namespace eng
