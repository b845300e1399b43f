#pragma once
// Note names as musicians write them: a letter, an optional sharp (#) or
// flat (b), and an octave, with A4 = 440 Hz in equal temperament.
#include <optional>
#include <string_view>

namespace eng::audio {

// "C5", "F#4", "Bb3", "A-1"; nothing for anything else.
std::optional<double> noteFrequency(std::string_view name);

}  // namespace eng::audio
