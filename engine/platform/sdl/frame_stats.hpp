#pragma once
// The figures a developer checks the desktop build against: time from
// start-up to the first drawn frame, how long drawing a frame takes, and
// the peak memory of the process.
#include <string>
#include <vector>

namespace eng::sdl {

class FrameStats {
 public:
  void addDraw(double seconds) { draws_.push_back(seconds); }
  void setFirstFrame(double secondsSinceStart) { firstFrame_ = secondsSinceStart; }

  double firstFrame() const { return firstFrame_; }
  double medianDraw() const;
  double slowestDraw() const;
  size_t frames() const { return draws_.size(); }
  // One line: "first frame 142.1 ms, draw median 1.93 ms (slowest 9.80 ms) over 600 frames, peak memory 88.2 MiB".
  std::string summary() const;

 private:
  std::vector<double> draws_;
  double firstFrame_ = 0;
};

// The largest resident set this process has had, in MiB.
double peakMemoryMiB();

}  // namespace eng::sdl
