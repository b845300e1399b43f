#include "engine/backends/common/frame_pacer.hpp"

#include <chrono>
#include <thread>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace eng {

namespace {

class SteadyClock final : public PacerClock {
 public:
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  // The processor is kept: a thread that gives it away on a busy machine
  // (the scheduler's yield) may not get it back for milliseconds.
  void yield() override {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#else
    std::this_thread::yield();
#endif
  }
};

}  // namespace

PacerClock& steadyPacerClock() {
  static SteadyClock clock;
  return clock;
}

void FramePacer::waitForDeadline() {
  double now = clock_.now();
  resynced_ = started_ && now > deadline_ + period_;
  if (!started_ || resynced_) deadline_ = now;
  started_ = true;
  if (double left = deadline_ - now; left > kPreciseWait) clock_.sleep(left - kPreciseWait);
  while (clock_.now() < deadline_) clock_.yield();
  deadline_ += period_;
}

}  // namespace eng
