/*
 * Renders a recipe into one mono buffer of doubles, then converts that to clamped floats. The
 * buffer is sized first, and its actual length in seconds decides which looping voices must be
 * retuned. Each voice is then added on top of what is already there, sample by sample: oscillator
 * or noise, filters, then envelope, gain and tremolo. Scaling to a wanted peak comes last because
 * it needs the loudest sample of the finished mix.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/hash_noise.hpp"
#include "engine/audio/one_pole.hpp"
#include "engine/audio/oscillator.hpp"

namespace eng::audio {

namespace {

// Where a voice's samples land: a plain buffer, or a loop they wrap around.
struct Mix {
  std::vector<double> samples;
  bool loop = false;

  // Nothing if a one-shot clip has already ended there.
  std::optional<size_t> slot(long long at) const {
    auto size = static_cast<long long>(samples.size());
    // The buffer holds at least one sample, so this never divides by zero.
    if (loop) return static_cast<size_t>(at % size);
    if (at >= size) return std::nullopt;
    return static_cast<size_t>(at);
  }
};

// Moves a rate to the nearest one that fits whole cycles into the loop, with one cycle as the
// least: over 2 seconds, 440.3 Hz is 880.6 cycles, becomes 881 and gives 440.5 Hz. Zero stays
// zero, so a still wobble isn't set moving.
double roundedToLoop(double hertz, double loopSeconds) {
  if (hertz <= 0) return hertz;
  return std::max(1.0, std::round(hertz * loopSeconds)) / loopSeconds;
}

Voice alignedToLoop(Voice voice, double loopSeconds) {
  for (Curve::Point& point : voice.frequency.points) point.value = roundedToLoop(point.value, loopSeconds);
  voice.tremolo.rate = roundedToLoop(voice.tremolo.rate, loopSeconds);
  voice.vibrato.rate = roundedToLoop(voice.vibrato.rate, loopSeconds);
  return voice;
}

// Only ever lowers the level: a depth of 0.4 swings from 1 at the start of a cycle to 0.6 halfway
// through.
double tremoloAt(const Wobble& tremolo, double seconds) {
  if (tremolo.depth == 0) return 1.0;
  return 1.0 - tremolo.depth * 0.5 * (1.0 - std::cos(kTwoPi * tremolo.rate * seconds));
}

// Depth is in cents, so the swing is even in pitch: 1200 at the top of the sine doubles the
// frequency, and at the bottom halves it.
double vibratoAt(const Wobble& vibrato, double seconds) {
  if (vibrato.depth == 0) return 1.0;
  return std::pow(2.0, vibrato.depth / 1200.0 * std::sin(kTwoPi * vibrato.rate * seconds));
}

double toneOf(const Voice& voice, double cycles, double step) {
  double sum = 0;
  for (const Partial& partial : voice.partials) {
    double phase = cycles * partial.ratio;
    // Only the fraction of the cycle is passed on, and the step is scaled too, since a partial at
    // ratio 3 advances three times as far per sample.
    sum += partial.gain * toneAt(voice.wave, phase - std::floor(phase), step * partial.ratio);
  }
  return sum;
}

void addVoice(const Voice& voice, Mix& mix, double sampleRate) {
  using Pass = OnePoleChain::Pass;
  std::optional<OnePoleChain> lowpass, highpass;
  if (voice.lowpass) lowpass.emplace(*voice.lowpass, Pass::Low, sampleRate);
  if (voice.highpass) highpass.emplace(*voice.highpass, Pass::High, sampleRate);
  auto first = std::llround(voice.start * sampleRate);
  auto count = static_cast<long long>(std::ceil((voice.end() - voice.start) * sampleRate));
  double cycles = 0;
  for (long long i = 0; i < count; ++i) {
    auto slot = mix.slot(first + i);
    // Positions only grow, so once one is past the end the rest are too.
    if (!slot) return;
    double seconds = static_cast<double>(i) / sampleRate;
    double step = voice.frequency.at(seconds) * vibratoAt(voice.vibrato, seconds) / sampleRate;
    // Noise is read by where it lands in the clip, so in a loop it repeats with the loop.
    double x = voice.wave == Wave::Noise ? hashSigned(voice.seed, *slot) : toneOf(voice, cycles, step);
    // Phase is summed step by step; multiplying time by the current frequency would make it jump
    // whenever the frequency changes.
    cycles += step;
    if (lowpass) x = lowpass->process(x, seconds);
    if (highpass) x = highpass->process(x, seconds);
    double level = voice.envelope.level(seconds, voice.length) * voice.gain * tremoloAt(voice.tremolo, seconds);
    mix.samples[*slot] += x * level;
  }
}

// A one-shot clip cut short by a fixed duration ends with a short fade
// rather than a click.
void fadeOutEnd(std::vector<double>& samples, double sampleRate) {
  // 220 samples at 44100 Hz, or the whole clip if shorter. The last sample is multiplied by 0, the
  // one before it by 1/220.
  auto fade = std::min(samples.size(), static_cast<size_t>(0.005 * sampleRate));
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

double peakOf(const std::vector<double>& samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Scaled to the wanted peak if there is one, else as mixed; either way
// clamped into -1..1, counting what had to be.
Pcm toPcm(const std::vector<double>& mix, std::optional<double> wantedPeak, int sampleRate) {
  double peak = peakOf(mix);
  // A silent mix keeps scale 1, which avoids dividing by zero.
  double scale = wantedPeak && peak > 0 ? *wantedPeak / peak : 1.0;
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 1;
  pcm.samples.reserve(mix.size());
  for (double s : mix) {
    double scaled = s * scale;
    if (std::fabs(scaled) > 1.0) ++pcm.clippedSamples;
    pcm.samples.push_back(static_cast<float>(std::clamp(scaled, -1.0, 1.0)));
  }
  return pcm;
}

}  // namespace

Pcm synthesize(const Recipe& recipe, int sampleRate) {
  const double rate = sampleRate;
  Mix mix;
  mix.loop = recipe.loop;
  mix.samples.assign(std::max<size_t>(1, static_cast<size_t>(std::llround(durationOf(recipe) * rate))), 0.0);
  // Taken from the rounded sample count, not the recipe's duration, so that whole cycles fit the
  // buffer that really loops.
  const double seconds = static_cast<double>(mix.samples.size()) / rate;
  double naturalEnd = 0;
  for (const Voice& voice : recipe.voices) {
    bool outlastsLoop = recipe.loop && voice.end() - voice.start > seconds;
    addVoice(outlastsLoop ? alignedToLoop(voice, seconds) : voice, mix, rate);
    naturalEnd = std::max(naturalEnd, voice.end());
  }
  // The one-sample allowance keeps a clip whose length was merely rounded down from being faded as
  // if it were cut.
  if (!recipe.loop && naturalEnd > seconds + 1.0 / rate) fadeOutEnd(mix.samples, rate);
  return toPcm(mix.samples, recipe.peak, sampleRate);
}

}  // namespace eng::audio
