#pragma once
// The synthesiser: a pure function from a recipe to samples. The same recipe
// always gives the same samples, noise included.
#include "engine/audio/pcm.hpp"
#include "engine/audio/recipe.hpp"

namespace eng::audio {

// Mono. A looping clip wraps every sound that runs past its end around to its
// start, so it plays on seamlessly; a voice that outlasts the whole loop has
// its pitch and wobbles rounded to whole cycles per loop so that it lines up
// with itself at the seam.
Pcm synthesize(const Recipe& recipe, int sampleRate = 44100);

}  // namespace eng::audio
