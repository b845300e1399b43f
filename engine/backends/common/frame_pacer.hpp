#pragma once
// Keeps a steady frame rate where the display does not (a virtual display,
// or a driver that ignores vsync): each frame is presented on a deadline one
// period after the last one. The wait sleeps for most of the time left, since
// a sleep may overshoot by a millisecond or so, and waits out the rest on the
// clock. Deadlines move on by whole periods, so rounding never adds up to a
// drift; a frame that runs more than a period late starts afresh from now
// rather than rushing the frames after it to catch up.
namespace eng {

// Seconds on a steady clock, and the two ways of letting them pass.
class PacerClock {
 public:
  virtual ~PacerClock() = default;
  virtual double now() = 0;
  virtual void sleep(double seconds) = 0;  // may wake a little late
  virtual void yield() = 0;                // a moment on the processor, for the precise wait
};

// std::chrono::steady_clock and the thread's own sleep.
PacerClock& steadyPacerClock();

class FramePacer {
 public:
  // The last stretch before a deadline that is not left to a sleep.
  static constexpr double kPreciseWait = 0.002;

  explicit FramePacer(PacerClock& clock, double period = 1.0 / 60) : clock_(clock), period_(period) {}

  // Returns at the frame's deadline (at once when it has passed) and sets
  // the next one.
  void waitForDeadline();
  // Whether the last wait found its frame more than a period late.
  bool resynced() const { return resynced_; }
  double period() const { return period_; }

 private:
  PacerClock& clock_;
  double period_;
  double deadline_ = 0;
  bool started_ = false;
  bool resynced_ = false;
};

}  // namespace eng
