#pragma once
// Opens an address with the desktop's opener (xdg-open), started directly
// with the address as its one argument, never through a shell, so nothing
// in an address can run a command. The opener is waited for on a thread of
// its own, never by the frame. It fails fast when no browser can take the
// address; one still running after a moment has handed the page to a
// browser that is showing it.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/platform.hpp"

namespace eng::sdl {

class UrlOpener {
 public:
  using Clock = std::chrono::steady_clock;

  explicit UrlOpener(std::string program = "xdg-open", Clock::duration patience = std::chrono::seconds(2))
      : program_(std::move(program)), patience_(patience) {}

  void open(const std::string& url);
  // The last opening's outcome so far.
  UrlOpening state() const;

 private:
  // One opening, shared with the thread that waits for its opener.
  struct Attempt {
    std::atomic<UrlOpening> state{UrlOpening::Pending};
    Clock::time_point started = Clock::now();
  };

  std::string program_;
  Clock::duration patience_;
  std::shared_ptr<Attempt> last_;
};

}  // namespace eng::sdl
