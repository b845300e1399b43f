// render_sound RECIPE.json OUT.wav [SAMPLE_RATE]
// Synthesises one clip recipe into a WAV file to listen to or measure, and
// prints its length and levels.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "engine/audio/recipe.hpp"
#include "engine/audio/synth.hpp"
#include "engine/audio/wav_file.hpp"

// Runs load, synthesis, write and report in that order, with any exception ending the run. Exit
// status is 2 for a wrong argument count, 1 for an exception and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s RECIPE.json OUT.wav [SAMPLE_RATE]\n", argv[0]);
    return 2;
  }
  try {
    int sampleRate = argc == 4 ? std::atoi(argv[3]) : 44100;
    // Also catches text that is not a number, since atoi turns "abc" into 0, and does so before
    // the recipe is loaded.
    if (sampleRate < 8000 || sampleRate > 192000) throw std::runtime_error("the sample rate must be 8000..192000");
    eng::audio::Recipe recipe = eng::audio::loadRecipe(argv[1]);
    eng::audio::Pcm pcm = eng::audio::synthesize(recipe, sampleRate);
    eng::audio::writeWav(pcm, argv[2]);
    std::printf("%s: %.3f s%s, peak %.3f, rms %.3f, clipped %d\n", argv[1], eng::audio::secondsOf(pcm),
                eng::audio::isLooping(recipe) ? " (loop)" : "", eng::audio::peakOf(pcm), eng::audio::rmsOf(pcm),
                pcm.clippedSamples);
    // Clamping is only a warning: the WAV is already written and the status stays 0.
    if (pcm.clippedSamples > 0) std::fprintf(stderr, "%s: %d samples clamped\n", argv[1], pcm.clippedSamples);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
