/*
 * Checks how a line of note text becomes timed steps, and that a step which cannot be read is
 * quoted in the exception. The second argument of parseNotePattern is the length in beats of a
 * step that gives none of its own.
 */
#include "engine/audio/note_pattern.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/note_names.hpp"

namespace eng::audio {
namespace {

using Kind = PatternStep::Kind;

// The name must be a valid note, as the optional is dereferenced unchecked.
double hz(const char* name) { return *noteFrequency(name); }

TEST(NotePattern, ReadsNotesChordsRestsAndHits) {
  auto steps = parseNotePattern("C5 E5:2 | - x:0.25\n G4+B4+D5:1.5", 0.5);
  ASSERT_EQ(steps.size(), 5u);

  EXPECT_EQ(steps[0].kind, Kind::Notes);
  EXPECT_EQ(steps[0].frequencies, std::vector<double>{hz("C5")});
  EXPECT_EQ(steps[0].beats, 0.5);

  EXPECT_EQ(steps[1].frequencies, std::vector<double>{hz("E5")});
  EXPECT_EQ(steps[1].beats, 2);

  EXPECT_EQ(steps[2].kind, Kind::Rest);
  EXPECT_EQ(steps[2].beats, 0.5);

  EXPECT_EQ(steps[3].kind, Kind::Hit);
  EXPECT_EQ(steps[3].beats, 0.25);

  EXPECT_EQ(steps[4].kind, Kind::Notes);
  EXPECT_EQ(steps[4].frequencies, (std::vector<double>{hz("G4"), hz("B4"), hz("D5")}));
  EXPECT_EQ(steps[4].beats, 1.5);
}

TEST(NotePattern, BarLinesAndSpacingAreOnlyForTheReader) {
  auto spaced = parseNotePattern("  C5\tD5 |E5|  |", 1);
  auto plain = parseNotePattern("C5 D5 E5", 1);
  ASSERT_EQ(spaced.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(spaced[i].frequencies, plain[i].frequencies);
}

TEST(NotePattern, BadStepsAreNamedInTheError) {
  // The faulty step stands last in each pattern, which the search below relies on.
  const char* bad[] = {"C5 Q5", "C5:", "C5:0", "C5:-1", "C5:two", "C5+", "+C5", "C5++E5", "xx", "--", "C5:1:2"};
  for (const char* pattern : bad) {
    try {
      parseNotePattern(pattern, 1);
      ADD_FAILURE() << "accepted '" << pattern << "'";
    } catch (const std::invalid_argument& e) {
      // Takes what follows the last space: "C5 Q5" gives "Q5". Without a space rfind returns npos,
      // and npos + 1 wraps to 0, giving the whole pattern.
      std::string last = std::string(pattern).substr(std::string(pattern).rfind(' ') + 1);
      EXPECT_NE(std::string(e.what()).find("'" + last + "'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace eng::audio
