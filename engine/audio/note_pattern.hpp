#pragma once
// The note lists of music tracks, written as text a musician can read:
//   "E5 G5 A5:2 - C5+E5+G5:4 | x x"
// Each token is one step: a note, a chord (notes joined by +), a rest (-) or a
// hit (x) of an unpitched or fixed-pitch instrument such as a drum. ":beats"
// gives the step's length; without it a step lasts the track's default.
// Bar lines (|) are only for the reader.
#include <string_view>
#include <vector>

namespace eng::audio {

struct PatternStep {
  enum class Kind { Rest, Hit, Notes };
  Kind kind = Kind::Rest;
  std::vector<double> frequencies;  // for Notes
  double beats = 1;
};

// Throws std::invalid_argument naming the token it could not read.
std::vector<PatternStep> parseNotePattern(std::string_view text, double defaultBeats);

}  // namespace eng::audio
