// Looping clips play back to back for as long as a tool is held, so the
// jump from the last sample to the first must sound like any other step,
// and the seam must not dip or swell.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/synth.hpp"
#include "signal_measures.hpp"

namespace eng::audio {
namespace {

using namespace testing;

TEST(LoopSeam, NoteRunningPastTheEndWrapsToTheStart) {
  // The note is at full level when the loop ends; cut there, it would click.
  Recipe recipe = recipeFrom(R"({"loop": true, "duration": 1,
      "voices": [{"wave": "sine", "freq": 440, "start": 0.8, "length": 0.4, "envelope": {"release": 0.1}}]})");
  Pcm pcm = synthesize(recipe);
  EXPECT_EQ(secondsOf(pcm), 1.0);
  EXPECT_LT(seamStep(pcm.samples), 1.5 * largeStep(pcm.samples));
  EXPECT_NEAR(peakBetween(pcm.samples, 44100, 0.05, 0.15), 1.0, 0.01);  // the note goes on after the seam
  EXPECT_LT(peakBetween(pcm.samples, 44100, 0.31, 0.79), 1e-6);         // and stops where it should
}

TEST(LoopSeam, LastTrackNoteRingsIntoTheNextPass) {
  Recipe recipe = recipeFrom(R"({"loop": true, "tempo": 120,
      "tracks": [{"instrument": {"wave": "sine", "envelope": {"decay": 0.1, "sustain": 0.8, "release": 0.4}},
                  "notes": "C5 E5 G5 C6:1.5", "step": 0.5, "gate": 1}]})");
  Pcm pcm = synthesize(recipe);
  EXPECT_DOUBLE_EQ(durationOf(recipe), 1.5);
  EXPECT_LT(seamStep(pcm.samples), 1.5 * largeStep(pcm.samples));
}

struct SustainedCase {
  const char* name;
  const char* voice;  // lasts the whole loop and fades in and out across the seam
};

TEST(LoopSeam, SoundHeldThroughTheLoopKeepsItsLevelAtTheSeam) {
  // Fading out and back in across the seam keeps the level only if the
  // sound lines up with itself a loop later; otherwise it dips or swells
  // once a loop, which is heard as a pulse.
  const SustainedCase cases[] = {
      {"hum off the loop's cycle", R"("wave": "saw", "freq": 101.3, "lowpass": 600)"},
      {"wavering tone", R"("wave": "sine", "freq": 333.3, "vibrato": {"rate": 5.3, "cents": 30})"},
      {"filtered noise", R"("wave": "noise", "lowpass": 1200, "highpass": 200)"},
  };
  for (const SustainedCase& c : cases) {
    std::string recipe = R"({"loop": true, "voices": [{"length": 1, "envelope": {"attack": 0.1, "release": 0.1}, )" +
                         std::string(c.voice) + "}]}";
    Pcm pcm = synthesize(recipeFrom(recipe));
    double acrossSeam = rmsBetween(pcm.samples, 44100, 0.0, 0.1);
    double middle = rmsBetween(pcm.samples, 44100, 0.3, 0.7);
    EXPECT_NEAR(acrossSeam / middle, 1.0, 0.05) << c.name;
    EXPECT_LT(seamStep(pcm.samples), 1.5 * largeStep(pcm.samples)) << c.name;
  }
}

TEST(LoopSeam, OneShotClipIsNotWrapped) {
  Recipe recipe = recipeFrom(R"({"duration": 1,
      "voices": [{"wave": "sine", "freq": 440, "start": 0.8, "length": 0.4}]})");
  Pcm pcm = synthesize(recipe);
  EXPECT_LT(peakBetween(pcm.samples, 44100, 0, 0.79), 1e-6);
}

}  // namespace
}  // namespace eng::audio
