#pragma once
// Sound as samples, ready for a mixer or a WAV file.
#include <vector>

namespace eng::audio {

struct Pcm {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved, -1..1
  int clippedSamples = 0;      // how many had to be clamped into -1..1
};

double peakOf(const Pcm& pcm);
double rmsOf(const Pcm& pcm);
double secondsOf(const Pcm& pcm);

}  // namespace eng::audio
