#pragma once
// The time from one presented frame to the next, as a player feels it: the
// typical frame, the worst one in a hundred, how many miss a 60 Hz refresh,
// and the longest frames just after each scene change, where a scene that
// makes its art in its first frame stalls.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FrameIntervals {
 public:
  // A scene's entry counts this many frames from its first.
  static constexpr int kEntryFrames = 10;
  static constexpr double kRefresh = 1.0 / 60;
  static constexpr double kMissedRefresh = 0.0167;  // "over 16.7 ms"

  struct Entry {
    std::string scene;
    double longest = 0;  // of its first kEntryFrames intervals
    int frames = 0;
  };

  // The interval that ended with a frame of `scene` on screen.
  void add(double seconds, std::string_view scene);

  size_t count() const { return intervals_.size(); }
  // p in [0, 1]: the interval that this share of frames stays within.
  double percentile(double p) const;
  double median() const { return percentile(0.5); }
  double shareOver(double seconds) const;
  const std::vector<Entry>& entries() const { return entries_; }

  // "frame interval median 16.67 ms, P99 17.01 ms, 0.4% over 16.7 ms, over 3600 frames"
  std::string summary() const;
  // "scene entries (longest of the first 10 frames): mainmenu 16.9 ms, selection 17.0 ms, ..."
  std::string entriesSummary() const;

 private:
  std::vector<double> intervals_;
  std::vector<Entry> entries_;
};

}  // namespace eng
