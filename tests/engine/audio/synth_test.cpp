/*
 * Renders short JSON recipes to samples and judges them from outside: pitch from zero crossings,
 * level from peaks and RMS, brightness from sample-to-sample steps. Recipe text goes through
 * recipeFrom and synthesize, and the samples are then measured or compared. Several tests render
 * at the default sample rate but measure with a literal 44100, so they rely on the two being
 * equal.
 */
#include "engine/audio/synth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "signal_measures.hpp"

namespace eng::audio {
namespace {

using namespace testing;

// The frequency is pasted in as raw JSON, so a note name has to bring its own quotation marks.
std::string steadyTone(const std::string& wave, const std::string& freq, double seconds = 1.0) {
  return R"({"voices": [{"wave": ")" + wave + R"(", "freq": )" + freq + R"(, "length": )" + std::to_string(seconds) +
         "}]}";
}

struct PitchCase {
  const char* wave;
  const char* freq;
  int sampleRate;
  double hertz;
};

TEST(Synth, ToneHasThePitchAskedFor) {
  const PitchCase cases[] = {
      {"sine", "440", 44100, 440},           {"sine", "\"A4\"", 22050, 440},
      {"sine", "\"C5\"", 48000, 523.2511},   {"sine", "\"E2\"", 44100, 82.4069},
      {"sine", "3520", 44100, 3520},         {"triangle", "\"G4\"", 44100, 391.9954},
      {"square", "\"D4\"", 44100, 293.6648}, {"saw", "\"F#3\"", 44100, 184.9972},
  };
  for (const PitchCase& c : cases) {
    Pcm pcm = synthesize(recipeFrom(steadyTone(c.wave, c.freq)), c.sampleRate);
    EXPECT_EQ(pcm.sampleRate, c.sampleRate);
    EXPECT_EQ(pcm.channels, 1);
    // 0.2 % of 440 Hz is 0.88 Hz, while neighbouring semitones are about 6 % apart, so a wrong
    // note fails.
    EXPECT_NEAR(zeroCrossingHz(pcm.samples, c.sampleRate, 0.1, 0.9), c.hertz, c.hertz * 0.002)
        << c.wave << " " << c.freq << " at " << c.sampleRate;
  }
}

TEST(Synth, GlideMovesThePitchInOctaves) {
  Recipe recipe = recipeFrom(R"({"voices": [{"wave": "sine", "freq": [[0, 200], [0.5, 800]], "length": 1}]})");
  Pcm pcm = synthesize(recipe);
  // 200 to 800 Hz is two octaves, so halfway through the glide the pitch is 400 Hz. A glide
  // straight in hertz would be at 500, far outside the 12 Hz allowed.
  EXPECT_NEAR(zeroCrossingHz(pcm.samples, pcm.sampleRate, 0.235, 0.265), 400, 400 * 0.03);
  EXPECT_NEAR(zeroCrossingHz(pcm.samples, pcm.sampleRate, 0.55, 0.95), 800, 800 * 0.002);
}

TEST(Synth, VibratoBendsAroundTheNote) {
  // A cycle lasts 0.5 s, so the extremes fall at 0.125 and 0.375 s, mid-window. 100 cents is one
  // semitone, which puts them near 1059.5 and 943.9 Hz.
  Recipe recipe = recipeFrom(R"({"voices": [{"wave": "sine", "freq": 1000, "length": 1,
                                             "vibrato": {"rate": 2, "cents": 100}}]})");
  Pcm pcm = synthesize(recipe);
  // A 2 Hz vibrato is at its highest a quarter of its cycle in and lowest at three quarters.
  EXPECT_NEAR(zeroCrossingHz(pcm.samples, pcm.sampleRate, 0.115, 0.135), 1000 * std::pow(2, 1 / 12.0), 8);
  EXPECT_NEAR(zeroCrossingHz(pcm.samples, pcm.sampleRate, 0.365, 0.385), 1000 / std::pow(2, 1 / 12.0), 8);
  EXPECT_NEAR(zeroCrossingHz(pcm.samples, pcm.sampleRate, 0.0, 1.0), 1000, 5);
}

struct LevelAt {
  double seconds;
  double level;
};

TEST(Synth, EnvelopeShapesTheLevel) {
  // Gain 0.8 times sustain 0.5 holds the level at 0.4. The release starts once the length of 0.5 s
  // is over, so at 0.6 s it is half done, at 0.2.
  Recipe recipe = recipeFrom(R"({"voices": [{"wave": "sine", "freq": 1000, "length": 0.5, "gain": 0.8,
      "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})");
  Pcm pcm = synthesize(recipe);
  const LevelAt levels[] = {
      {0.05, 0.4},               // halfway up the attack
      {0.1, 0.8},                // the top
      {0.3, 0.4},  {0.45, 0.4},  // sustained
      {0.6, 0.2},                // halfway through the release
  };
  for (const LevelAt& at : levels) {
    // The 1 ms window spans one cycle of the 1000 Hz sine, so it takes in a crest whatever the
    // phase.
    EXPECT_NEAR(peakBetween(pcm.samples, pcm.sampleRate, at.seconds - 0.0005, at.seconds + 0.0005), at.level, 0.02)
        << "at " << at.seconds << " s";
  }
  double decaying = peakBetween(pcm.samples, pcm.sampleRate, 0.1495, 0.1505);
  EXPECT_GT(decaying, 0.4);
  EXPECT_LT(decaying, 0.5);  // curved: a straight fall would still be at 0.6 here
  EXPECT_EQ(secondsOf(pcm), 0.7);
  EXPECT_LT(peakBetween(pcm.samples, pcm.sampleRate, 0.699, 0.7), 0.005);
}

TEST(Synth, SuddenEdgesAreSoftenedSoTheyDoNotClick) {
  Recipe recipe = recipeFrom(R"({"voices": [{"wave": "square", "freq": 200, "length": 0.2,
      "envelope": {"attack": 0, "decay": 0, "sustain": 0.5, "release": 0}}]})");
  Pcm pcm = synthesize(recipe);
  // Attack and release are ramped even when zero, so the square is still well below its level a
  // quarter edge in, and mostly faded three quarters of an edge past its end.
  const double edge = Envelope::kShortestEdge;
  EXPECT_LT(peakBetween(pcm.samples, pcm.sampleRate, 0, edge / 4), 0.3);
  EXPECT_GT(peakBetween(pcm.samples, pcm.sampleRate, 0.05, 0.1), 0.45);
  EXPECT_LT(peakBetween(pcm.samples, pcm.sampleRate, 0.2 + edge * 0.75, 1), 0.3);
  EXPECT_LT(std::fabs(pcm.samples.back()), 0.01);
}

TEST(Synth, TremoloDipsTheLevel) {
  Recipe recipe = recipeFrom(R"({"voices": [{"wave": "sine", "freq": 2000, "length": 1,
                                             "tremolo": {"rate": 4, "depth": 0.5}}]})");
  Pcm pcm = synthesize(recipe);
  // At 4 Hz a cycle lasts 0.25 s: the level is back at full after a whole one and down by the
  // depth after half.
  EXPECT_NEAR(peakBetween(pcm.samples, pcm.sampleRate, 0.2495, 0.2505), 1.0, 0.02);
  EXPECT_NEAR(peakBetween(pcm.samples, pcm.sampleRate, 0.1245, 0.1255), 0.5, 0.02);
}

TEST(Synth, PartialsAddOvertones) {
  Recipe plain = recipeFrom(R"({"voices": [{"wave": "sine", "freq": 500, "length": 1, "gain": 0.4}]})");
  // Listed partials replace the plain tone: with only the third given, 500 Hz itself is absent,
  // which is why the next recipe lists partial 1 too.
  Recipe overtone = recipeFrom(R"({"voices": [{"wave": "sine", "freq": 500, "length": 1, "partials": [[3, 1]]}]})");
  EXPECT_NEAR(zeroCrossingHz(synthesize(overtone).samples, 44100, 0.1, 0.9), 1500, 3);
  Recipe both = recipeFrom(R"({"voices": [{"wave": "sine", "freq": 500, "length": 1, "gain": 0.4,
                                           "partials": [[1, 1], [3, 1]]}]})");
  // Two equal sines of unrelated phase: twice the power of one.
  double ratio =
      rmsBetween(synthesize(both).samples, 44100, 0.1, 0.9) / rmsBetween(synthesize(plain).samples, 44100, 0.1, 0.9);
  EXPECT_NEAR(ratio, std::sqrt(2.0), 0.01);
}

struct FilterCase {
  const char* filter;  // the voice's filter fields
  double toneHz;
  double low, high;  // bounds of output level over input level
};

TEST(Synth, FiltersPassAndCutAsOnePoleFiltersDo) {
  // One low-pass pole passes 1 / sqrt(1 + (f / cutoff)^2): 0.707 at the cutoff, squared to 0.5 for
  // two poles, and 1 / sqrt(65) = 0.124 for 8000 Hz through 1000.
  const FilterCase cases[] = {
      {R"("lowpass": 1000)", 1000, 0.68, 0.73},                      // -3 dB at the cutoff
      {R"("lowpass": {"hz": 1000, "poles": 2})", 1000, 0.48, 0.52},  // twice that
      {R"("lowpass": 1000)", 8000, 0.1, 0.16},                       // 6 dB an octave above
      {R"("lowpass": 5000)", 100, 0.99, 1.0},                        // far below: untouched
      {R"("highpass": 1000)", 1000, 0.64, 0.73},
      {R"("highpass": 5000)", 100, 0.0, 0.03},  // far below: gone
      {R"("highpass": {"hz": 200, "poles": 3})", 5000, 0.93, 1.0},
      {R"("lowpass": 4000, "highpass": 250)", 1000, 0.9, 0.99},  // inside a band
  };
  for (const FilterCase& c : cases) {
    std::string voice = R"({"wave": "sine", "freq": )" + std::to_string(c.toneHz) + R"(, "length": 0.5)";
    Pcm dry = synthesize(recipeFrom(R"({"voices": [)" + voice + "}]}"), 48000);
    Pcm wet = synthesize(recipeFrom(R"({"voices": [)" + voice + ", " + c.filter + "}]}"), 48000);
    // Only the second half of the tone is measured, once the filter has settled. Dividing by the
    // dry peak leaves just what the filter did.
    double ratio = peakBetween(wet.samples, 48000, 0.25, 0.5) / peakBetween(dry.samples, 48000, 0.25, 0.5);
    EXPECT_GE(ratio, c.low) << c.filter << " on " << c.toneHz << " Hz";
    EXPECT_LE(ratio, c.high) << c.filter << " on " << c.toneHz << " Hz";
  }
}

TEST(Synth, FilterSweepFollowsItsCurve) {
  // Noise through a low-pass that opens up gets brighter: faster steps.
  Recipe recipe = recipeFrom(R"({"voices": [{"wave": "noise", "length": 1,
                                             "lowpass": [[0, 200], [1, 8000]]}]})");
  Pcm pcm = synthesize(recipe);
  auto brightness = [&](double from, double to) {
    // stepRms takes a whole vector, hence the copy. Dividing by the RMS of the same stretch
    // removes loudness, which also changes as the filter opens.
    std::vector<float> part(pcm.samples.begin() + sampleAt(from, 44100), pcm.samples.begin() + sampleAt(to, 44100));
    return stepRms(part) / rmsBetween(pcm.samples, 44100, from, to);
  };
  EXPECT_GT(brightness(0.8, 0.95), 3 * brightness(0.05, 0.2));
}

TEST(Synth, PeakScalesTheMixExactly) {
  Recipe recipe = recipeFrom(R"({"peak": 0.4, "voices": [
      {"wave": "saw", "freq": 220, "length": 0.5, "gain": 3}, {"wave": "noise", "length": 0.3, "gain": 2}]})");
  Pcm pcm = synthesize(recipe);
  // With a peak given the mix is scaled instead of clamped, so even a saw at gain 3 leaves no
  // clipped samples.
  EXPECT_NEAR(peakOf(pcm), 0.4, 1e-6);
  EXPECT_EQ(pcm.clippedSamples, 0);
}

TEST(Synth, WithoutPeakTheGainsAreKeptAndOverloadIsClampedAndCounted) {
  Pcm quiet = synthesize(recipeFrom(R"({"voices": [{"wave": "sine", "freq": 300, "length": 0.5, "gain": 0.5}]})"));
  EXPECT_NEAR(peakOf(quiet), 0.5, 0.001);
  EXPECT_EQ(quiet.clippedSamples, 0);

  Pcm loud = synthesize(recipeFrom(R"({"voices": [{"wave": "sine", "freq": 300, "length": 0.5, "gain": 3}]})"));
  // A sine of amplitude 3 is beyond full scale about 78 % of the time, some 17,000 of the 22,050
  // samples, so this bound is loose.
  EXPECT_GT(loud.clippedSamples, 1000);
  EXPECT_EQ(peakOf(loud), 1.0);
}

TEST(Synth, ClipCutShortByItsDurationFadesOut) {
  // The voice would sound for 2 s, so its own release is still far off when the clip ends at 0.5 s
  // and can't bring it to silence.
  Pcm pcm = synthesize(recipeFrom(R"({"duration": 0.5, "voices": [{"wave": "square", "freq": 210, "length": 2}]})"));
  EXPECT_EQ(secondsOf(pcm), 0.5);
  EXPECT_LT(std::fabs(pcm.samples.back()), 0.01);
  EXPECT_GT(peakBetween(pcm.samples, 44100, 0.4, 0.49), 0.9);
}

TEST(Synth, SameRecipeGivesTheSameBytes) {
  const char* text = R"({"voices": [{"wave": "noise", "length": 0.3, "lowpass": [[0, 300], [0.3, 3000]],
                                      "repeat": {"count": 5, "every": 0.05, "jitter": 0.03, "gainJitter": 0.5}},
                                     {"wave": "saw", "freq": 330, "length": 0.4, "vibrato": {"rate": 5, "cents": 20}}]})";
  Pcm a = synthesize(recipeFrom(text));
  Pcm b = synthesize(recipeFrom(text));
  // memcmp takes its length from the first clip, so the sizes must match before it runs. Noise and
  // both jitters are in the recipe because they involve chance.
  ASSERT_EQ(a.samples.size(), b.samples.size());
  EXPECT_EQ(std::memcmp(a.samples.data(), b.samples.data(), a.samples.size() * sizeof(float)), 0);
}

TEST(Synth, SeedChoosesTheNoise) {
  Pcm one = synthesize(recipeFrom(R"({"voices": [{"wave": "noise", "length": 0.2, "seed": 1}]})"));
  Pcm two = synthesize(recipeFrom(R"({"voices": [{"wave": "noise", "length": 0.2, "seed": 2}]})"));
  EXPECT_NE(one.samples, two.samples);
}

TEST(Synth, EachNoiseVoiceHasItsOwnNoise) {
  // Two noise voices at once must not be copies of each other, or they add up
  // to one voice twice as loud instead of a sum of powers.
  Pcm single = synthesize(recipeFrom(R"({"voices": [{"wave": "noise", "length": 1, "gain": 0.4}]})"));
  Pcm pair = synthesize(recipeFrom(R"({"voices": [{"wave": "noise", "length": 1, "gain": 0.4},
                                                  {"wave": "noise", "length": 1, "gain": 0.4}]})"));
  // Neither voice names a seed, so the synthesiser has to set them apart itself. Identical noise
  // would give a ratio of 2, not 1.41.
  EXPECT_NEAR(rmsBetween(pair.samples, 44100, 0.1, 0.9) / rmsBetween(single.samples, 44100, 0.1, 0.9), std::sqrt(2.0),
              0.05);
}

TEST(Synth, NoiseFillsTheRangeEvenly) {
  Pcm pcm = synthesize(recipeFrom(R"({"voices": [{"wave": "noise", "length": 2}]})"));
  double sum = 0;
  for (size_t i = sampleAt(0.1, 44100); i < sampleAt(1.9, 44100); ++i) sum += pcm.samples[i];
  double mean = sum / static_cast<double>(sampleAt(1.8, 44100));
  EXPECT_NEAR(mean, 0, 0.01);
  EXPECT_NEAR(rmsBetween(pcm.samples, 44100, 0.1, 1.9), 1 / std::sqrt(3.0), 0.01);  // uniform in -1..1
}

TEST(Synth, LengthIsTheDurationInSamples) {
  Recipe recipe = recipeFrom(R"({"voices": [{"wave": "sine", "freq": 440, "length": 0.25,
                                             "envelope": {"release": 0.1}}]})");
  for (int rate : {8000, 22050, 44100, 48000}) {
    Pcm pcm = synthesize(recipe, rate);
    // Length plus release is 0.35 s, so 8000 Hz gives 2800 samples. At 22050 Hz it comes to about
    // 7717.5, where the count hinges on how it is rounded.
    EXPECT_EQ(pcm.samples.size(), static_cast<size_t>(std::llround(0.35 * rate))) << rate;
  }
}

}  // namespace
}  // namespace eng::audio
