#pragma once
// The figures a developer checks the desktop build against: time from
// start-up to the first drawn frame, how long drawing a frame takes, and
// the peak memory of the process.
#include <string>
#include <vector>

#include "engine/backends/common/frame_intervals.hpp"

namespace eng::sdl {

class FrameStats {
 public:
  // Drawing is the time to draw the frame, the renderer's own work
  // included; presenting adds the time to show it (and to wait for the
  // display's refresh, where vsync holds it).
  void addFrame(double drawSeconds, double presentSeconds) {
    draws_.push_back(drawSeconds);
    presented_.push_back(drawSeconds + presentSeconds);
  }
  void setFirstFrame(double secondsSinceStart) { firstFrame_ = secondsSinceStart; }
  // How many pictures' worth of pixels the frame's sprites and texts covered.
  void addCoverage(double pictures) { coverage_.push_back(pictures); }
  double medianCoverage() const { return medianOf(coverage_); }

  double medianDraw() const { return medianOf(draws_); }
  double medianPresented() const { return medianOf(presented_); }
  double slowestDraw() const;
  size_t frames() const { return draws_.size(); }
  // One line: "first frame 142.1 ms, draw median 0.12 ms (slowest 9.80 ms),
  // with present 4.31 ms, over 600 frames, peak memory 88.2 MiB, sprites
  // over the picture 2.4 times".
  std::string summary() const;

 private:

  std::vector<double> draws_, presented_, coverage_;
  double firstFrame_ = 0;
};

// The largest resident set this process has had, in MiB.
double peakMemoryMiB();

}  // namespace eng::sdl
