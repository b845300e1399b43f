/*
 * Checks that noteFrequency turns note names into hertz and gives no value for malformed ones.
 */
#include "engine/audio/note_names.hpp"

#include <gtest/gtest.h>

namespace eng::audio {
namespace {

struct NamedNote {
  const char* name;
  double hertz;
};

// Octave numbers change at C, so Cb4 is B3 at 246.94 Hz. The tolerance scales with the note.
TEST(NoteNames, GiveEqualTemperedFrequencies) {
  const NamedNote notes[] = {
      {"A4", 440.0},     {"A5", 880.0},     {"A3", 220.0},     {"C4", 261.6256},  {"C5", 523.2511},
      {"E5", 659.2551},  {"F#4", 369.9944}, {"Gb4", 369.9944}, {"Bb3", 233.0819}, {"B3", 246.9417},
      {"Cb4", 246.9417}, {"E#4", 349.2282}, {"A-1", 13.75},    {"C0", 16.3516},   {"G9", 12543.85},
  };
  for (const NamedNote& note : notes) {
    auto hertz = noteFrequency(note.name);
    ASSERT_TRUE(hertz.has_value()) << note.name;
    EXPECT_NEAR(*hertz, note.hertz, note.hertz * 1e-5) << note.name;
  }
}

// Octaves run from -1 to 9, so C10 and C-2 fall just outside.
TEST(NoteNames, RejectWhatIsNotANote) {
  for (const char* name : {"", "H4", "C", "C#", "c4", "C10", "C-2", "C4x", "A 4", "#4", "Cb", "C##4", "4"}) {
    EXPECT_FALSE(noteFrequency(name).has_value()) << "'" << name << "'";
  }
}

}  // namespace
}  // namespace eng::audio
