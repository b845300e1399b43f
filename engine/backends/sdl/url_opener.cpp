#include "engine/backends/sdl/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace eng::sdl {

void UrlOpener::open(const std::string& url) {
  auto attempt = std::make_shared<Attempt>();
  last_ = attempt;
  std::string program = program_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    attempt->state = UrlOpening::Failed;
    return;
  }
  // Detached: an opener that shows the page itself may run until the
  // browser is closed, and the game must not wait for that on its way out.
  std::thread([attempt, pid] {
    int status = 0;
    bool opened = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    UrlOpening pending = UrlOpening::Pending;
    attempt->state.compare_exchange_strong(pending, opened ? UrlOpening::Opened : UrlOpening::Failed);
  }).detach();
}

UrlOpening UrlOpener::state() const {
  if (!last_) return UrlOpening::None;
  UrlOpening s = last_->state;
  if (s == UrlOpening::Pending && Clock::now() - last_->started >= patience_) return UrlOpening::Opened;
  return s;
}

}  // namespace eng::sdl
