/*
 * Measures sample buffers: peak and RMS level across all channels together, and duration.
 */
#include "engine/audio/pcm.hpp"

#include <algorithm>
#include <cmath>

namespace eng::audio {

double peakOf(const Pcm& pcm) {
  double peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

double rmsOf(const Pcm& pcm) {
  // With no samples the mean would be 0 / 0, a NaN.
  if (pcm.samples.empty()) return 0;
  double sum = 0;
  for (float s : pcm.samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(pcm.samples.size()));
}

// The sample count includes every channel: 88200 samples, 2 channels at 44100 Hz, give 1 second.
double secondsOf(const Pcm& pcm) { return static_cast<double>(pcm.samples.size()) / pcm.channels / pcm.sampleRate; }

}  // namespace eng::audio
