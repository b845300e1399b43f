/*
 * Holds frames to a steady period, sleeping through most of each wait and yielding through the
 * last stretch, because a sleep may overrun.
 */
#include "engine/platform/common/frame_pacer.hpp"

#include <chrono>
#include <thread>

namespace eng {

namespace {

class SteadyClock final : public PacerClock {
 public:
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  void yield() override { std::this_thread::yield(); }
};

}  // namespace

PacerClock& steadyPacerClock() {
  static SteadyClock clock;
  return clock;
}

void FramePacer::waitForDeadline() {
  double now = clock_.now();
  // More than a period late, the schedule restarts from now; after a smaller delay the old
  // deadlines stand, so the next waits shorten to catch up.
  resynced_ = started_ && now > deadline_ + period_;
  if (!started_ || resynced_) deadline_ = now;
  started_ = true;
  if (double left = deadline_ - now; left > kPreciseWait) clock_.sleep(left - kPreciseWait);
  while (clock_.now() < deadline_) clock_.yield();
  deadline_ += period_;
}

}  // namespace eng
