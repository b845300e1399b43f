/*
 * Checks what a recipe holds once it is read, and how long the clip made from it lasts. Each test
 * writes its recipe as JSON text and passes it through recipeFrom. Tracks and repeats come out
 * already spread into the same flat list as plain voices, so the tests look for their notes there
 * by index. Durations are then worked out from those voices or from the length of the pattern. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/note_names.hpp"
#include "engine/audio/recipe.hpp"
#include "signal_measures.hpp"

namespace eng::audio {
namespace {

using testing::recipeFrom;

// The name must be a valid note, as the optional is dereferenced unchecked.
double hz(const char* name) { return *noteFrequency(name); }

TEST(RecipeParser, ReadsEveryPartOfAVoice) {
  Recipe recipe = recipeFrom(R"({
    "peak": 0.5, "loop": true, "duration": 2,
    "voices": [{ "wave": "square", "freq": [[0, "C5"], [0.25, 880]], "partials": [[1, 1], [3, 0.2]],
                 "start": 0.5, "length": 0.75, "gain": 0.3,
                 "envelope": { "attack": 0.01, "decay": 0.2, "sustain": 0.4, "release": 0.3 },
                 "lowpass": 2000, "highpass": { "hz": [[0, 100], [0.5, 400]], "poles": 2 },
                 "tremolo": { "rate": 5, "depth": 0.25 }, "vibrato": { "rate": 6, "cents": 30 }, "seed": 77 }]
  })");
  EXPECT_TRUE(isLooping(recipe));
  EXPECT_EQ(recipe.peak, 0.5);
  ASSERT_EQ(recipe.voices.size(), 1u);
  const Voice& v = recipe.voices[0];
  EXPECT_EQ(v.wave, Wave::Square);
  ASSERT_EQ(v.frequency.points.size(), 2u);
  EXPECT_DOUBLE_EQ(v.frequency.points[0].value, hz("C5"));
  EXPECT_DOUBLE_EQ(v.frequency.points[1].time, 0.25);
  EXPECT_DOUBLE_EQ(v.frequency.points[1].value, 880);
  ASSERT_EQ(v.partials.size(), 2u);
  EXPECT_DOUBLE_EQ(v.partials[1].ratio, 3);
  EXPECT_DOUBLE_EQ(v.partials[1].gain, 0.2);
  EXPECT_DOUBLE_EQ(v.start, 0.5);
  EXPECT_DOUBLE_EQ(v.length, 0.75);
  EXPECT_DOUBLE_EQ(v.gain, 0.3);
  EXPECT_DOUBLE_EQ(v.envelope.attack, 0.01);
  EXPECT_DOUBLE_EQ(v.envelope.decay, 0.2);
  EXPECT_DOUBLE_EQ(v.envelope.sustain, 0.4);
  EXPECT_DOUBLE_EQ(v.envelope.release, 0.3);
  // Both filters are optional, so this has to hold before they are dereferenced below.
  ASSERT_TRUE(v.lowpass && v.highpass);
  // A filter given as a bare number becomes a curve that holds that cutoff, with one pole; the
  // object form can set both.
  EXPECT_DOUBLE_EQ(v.lowpass->cutoff.at(0), 2000);
  EXPECT_EQ(v.lowpass->poles, 1);
  EXPECT_EQ(v.highpass->poles, 2);
  EXPECT_DOUBLE_EQ(v.highpass->cutoff.at(0.5), 400);
  EXPECT_DOUBLE_EQ(v.tremolo.rate, 5);
  EXPECT_DOUBLE_EQ(v.tremolo.depth, 0.25);
  // Vibrato depth is held in cents, and is written "cents" in the recipe, while tremolo's is
  // written "depth".
  EXPECT_DOUBLE_EQ(v.vibrato.depth, 30);
  EXPECT_EQ(v.seed, 77u);
}

TEST(Curve, MovesExponentiallyBetweenPointsAndHoldsOutside) {
  // Values move by equal ratios: halfway from 100 to 400 is 100 * sqrt(4) = 200, where a straight
  // line would give 250. Before the first point and after the last, the nearest value holds.
  Curve curve{{{0.1, 100}, {0.3, 400}, {0.5, 400}, {0.7, 100}}};
  EXPECT_DOUBLE_EQ(curve.at(0), 100);
  EXPECT_DOUBLE_EQ(curve.at(0.1), 100);
  EXPECT_NEAR(curve.at(0.2), 200, 1e-9);  // halfway in time is halfway in octaves
  EXPECT_DOUBLE_EQ(curve.at(0.4), 400);
  EXPECT_NEAR(curve.at(0.6), 200, 1e-9);
  EXPECT_DOUBLE_EQ(curve.at(3), 100);
}

TEST(RecipeParser, TrackNotesBecomeVoicesOnTheBeat) {
  Recipe recipe = recipeFrom(R"({
    "tempo": 120,
    "tracks": [{ "instrument": { "wave": "triangle", "gain": 0.5 }, "step": 0.5, "gate": 0.5, "gain": 0.8,
                 "notes": "C5 E5:1 - G4+C5" }]
  })");
  // The gate of 0.5 sounds half of each step: C5 has 0.25 s and sounds 0.125 s, E5 has a full beat
  // of 0.5 s and sounds 0.25 s. The rest fills 0.75 s to 1.0 s without making a voice, and the
  // chord makes two voices with the same start.
  struct Expected {
    double start, length, hertz;
  };
  // 120 beats a minute: a beat is 0.5 s, a default step a quarter second.
  const Expected expected[] = {
      {0.0, 0.125, hz("C5")}, {0.25, 0.25, hz("E5")}, {1.0, 0.125, hz("G4")}, {1.0, 0.125, hz("C5")}};
  ASSERT_EQ(recipe.voices.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Voice& v = recipe.voices[i];
    EXPECT_DOUBLE_EQ(v.start, expected[i].start) << i;
    EXPECT_DOUBLE_EQ(v.length, expected[i].length) << i;
    EXPECT_DOUBLE_EQ(v.frequency.at(0), expected[i].hertz) << i;
    // The track's gain multiplies the instrument's: 0.8 * 0.5.
    EXPECT_DOUBLE_EQ(v.gain, 0.4) << i;
    EXPECT_EQ(v.wave, Wave::Triangle) << i;
  }
  // Counts whole steps, not the gated sound: 0.5 + 1 + 0.5 + 0.5 beats is 2.5 beats, or 1.25 s.
  EXPECT_DOUBLE_EQ(recipe.patternLength, 1.25);
}

TEST(RecipeParser, TrackStartAndRepeatShiftTheNotes) {
  Recipe recipe = recipeFrom(R"({
    "tempo": 60,
    "tracks": [{ "instrument": { "wave": "sine", "freq": [[0, 150], [0.05, 50]] }, "start": 2, "repeat": 3,
                 "notes": "x -" }]
  })");
  ASSERT_EQ(recipe.voices.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // At tempo 60 a beat is one second, and the hit and the rest take a beat each, so a pass lasts
    // 2 s and the hits fall at 2, 4 and 6 s.
    EXPECT_DOUBLE_EQ(recipe.voices[i].start, 2.0 + 2.0 * static_cast<double>(i));
    EXPECT_DOUBLE_EQ(recipe.voices[i].frequency.at(0), 150);  // a hit keeps the instrument's own pitch
    EXPECT_DOUBLE_EQ(recipe.voices[i].frequency.at(1), 50);
  }
  // The track's start counts too: 2 s, then three passes of 2 s.
  EXPECT_DOUBLE_EQ(recipe.patternLength, 8.0);
}

TEST(RecipeParser, VoiceUsesInstrumentAndOverridesPartsOfIt) {
  Recipe recipe = recipeFrom(R"({
    "instruments": { "bell": { "wave": "sine", "gain": 0.5, "partials": [[1, 1], [2.76, 0.3]],
                               "envelope": { "attack": 0.01, "decay": 0.4, "sustain": 0 } } },
    "voices": [ { "use": "bell", "freq": "E6", "length": 0.2, "envelope": { "release": 0.6 } },
                { "use": "bell", "freq": "G6", "start": 0.1, "length": 0.2, "gain": 0.25 } ]
  })");
  ASSERT_EQ(recipe.voices.size(), 2u);
  const Voice& first = recipe.voices[0];
  EXPECT_DOUBLE_EQ(first.gain, 0.5);
  EXPECT_EQ(first.partials.size(), 2u);
  // The voice gives only a release, and the envelope is merged field by field, so the other parts
  // survive.
  EXPECT_DOUBLE_EQ(first.envelope.attack, 0.01);  // kept from the instrument
  EXPECT_DOUBLE_EQ(first.envelope.decay, 0.4);
  EXPECT_DOUBLE_EQ(first.envelope.release, 0.6);  // the voice's own
  // A voice's own gain replaces the instrument's instead of multiplying it, which would give
  // 0.125; a track's gain does multiply.
  EXPECT_DOUBLE_EQ(recipe.voices[1].gain, 0.25);
  EXPECT_DOUBLE_EQ(recipe.voices[1].frequency.at(0), hz("G6"));
}

TEST(RecipeParser, RepeatedVoiceIsSpreadInTimeWithItsOwnNoise) {
  Recipe recipe = recipeFrom(R"({
    "voices": [{ "wave": "noise", "length": 0.01, "start": 0.1, "gain": 0.8,
                 "repeat": { "count": 20, "every": 0.05, "jitter": 0.02, "gainJitter": 0.5 } }]
  })");
  ASSERT_EQ(recipe.voices.size(), 20u);
  std::set<std::uint64_t> seeds;
  std::set<double> gains;
  for (size_t k = 0; k < recipe.voices.size(); ++k) {
    const Voice& v = recipe.voices[k];
    // Jitter only delays a voice: the last, k = 19, is due at 1.05 s and may start at any time
    // before 1.07 s.
    double onBeat = 0.1 + 0.05 * static_cast<double>(k);
    EXPECT_GE(v.start, onBeat - 1e-12) << k;
    EXPECT_LT(v.start, onBeat + 0.02) << k;
    // A gainJitter of 0.5 takes away up to half the gain, so it lies between 0.4 and 0.8. The
    // 1e-12 allows for rounding.
    EXPECT_GT(v.gain, 0.4 - 1e-12) << k;
    EXPECT_LE(v.gain, 0.8) << k;
    seeds.insert(v.seed);
    gains.insert(v.gain);
  }
  EXPECT_EQ(seeds.size(), 20u);
  EXPECT_GT(gains.size(), 10u);  // the jitter does vary them
}

TEST(RecipeParser, VoicesWithoutSeedsGetDifferentOnes) {
  Recipe recipe = recipeFrom(R"({
    "voices": [{ "wave": "noise", "length": 0.1 }, { "wave": "noise", "length": 0.1 }],
    "tempo": 120, "tracks": [{ "instrument": { "wave": "noise" }, "notes": "x x" }]
  })");
  // Two voices and two hits make four voices, so the seeds must differ between voices and tracks
  // as well as within each.
  std::set<std::uint64_t> seeds;
  for (const Voice& v : recipe.voices) seeds.insert(v.seed);
  EXPECT_EQ(seeds.size(), recipe.voices.size());
}

TEST(RecipeParser, RecipeSeedChangesTheVoiceSeeds) {
  const char* withSeed = R"({"seed": 2, "voices": [{ "wave": "noise", "length": 0.1 }]})";
  const char* without = R"({"voices": [{ "wave": "noise", "length": 0.1 }]})";
  // The texts differ only in the recipe's seed, so that alone must change the seed given to the
  // voice.
  EXPECT_NE(recipeFrom(withSeed).voices[0].seed, recipeFrom(without).voices[0].seed);
}

struct DurationCase {
  const char* recipe;
  double seconds;
};

TEST(Duration, FollowsTheVoicesUnlessFixed) {
  // The sums behind some cases: the first voice ends at 0.1 + 0.2 + 0.3 = 0.6 s, after the second.
  // The struck note has decayed at 0.01 + 0.29 = 0.3 s; let go at 0.1 s, it takes its release of
  // 0.5 s and ends at 0.6 s. In the last case D4 starts at 1 s, is held for half a beat and rings
  // for 2 s, so 3.5 s. A fixed duration wins even when it is shorter than the note.
  const DurationCase cases[] = {
      // A one-shot lasts until its last release has faded.
      {R"({"voices": [{"wave": "sine", "freq": 440, "start": 0.1, "length": 0.2, "envelope": {"release": 0.3}},
                      {"wave": "sine", "freq": 440, "length": 0.1}]})",
       0.6},
      // Even a zero release takes the shortest click-free time.
      {R"({"voices": [{"wave": "sine", "freq": 440, "length": 0.5, "envelope": {"release": 0}}]})", 0.502},
      // A loop ends when its last note is let go; the release wraps around.
      {R"({"loop": true, "voices": [{"wave": "sine", "freq": 440, "start": 0.1, "length": 0.2,
                                     "envelope": {"release": 0.3}}]})",
       0.3},
      {R"({"duration": 1.5, "voices": [{"wave": "sine", "freq": 440, "length": 0.2}]})", 1.5},
      {R"({"duration": 0.1, "voices": [{"wave": "sine", "freq": 440, "length": 0.2}]})", 0.1},
      // A looping track lasts its beats, trailing rest included.
      {R"({"loop": true, "tempo": 60, "tracks": [{"instrument": {"wave": "sine", "envelope": {"release": 2}},
                                                  "notes": "C4 D4 E4 -"}]})",
       4.0},
      // A struck note is over when it has decayed, however long it is held.
      {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1,
                       "envelope": {"attack": 0.01, "decay": 0.29, "sustain": 0, "release": 0.5}}]})",
       0.3},
      // Let go before that, it fades over its release.
      {R"({"voices": [{"wave": "sine", "freq": 440, "length": 0.1,
                       "envelope": {"attack": 0.01, "decay": 0.29, "sustain": 0, "release": 0.5}}]})",
       0.6},
      // A one-shot track ends with its last sound, not its trailing rests.
      {R"({"tempo": 60, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4 - - -"}]})", 0.95},
      // and rings out after its last beat.
      {R"({"tempo": 60, "tracks": [{"instrument": {"wave": "sine", "envelope": {"release": 2}},
                                    "gate": 0.5, "notes": "C4 D4"}]})",
       3.5},
  };
  for (const DurationCase& c : cases) EXPECT_NEAR(durationOf(recipeFrom(c.recipe)), c.seconds, 1e-9) << c.recipe;
}

}  // namespace
}  // namespace eng::audio
