/*
 * Reads a note name from left to right, cutting letter, accidental and octave off the view, and
 * turns the MIDI number they add up to into hertz.
 */
#include "engine/audio/note_names.hpp"

#include <charconv>
#include <cmath>

namespace eng::audio {

namespace {

// Semitones above C for the letters A..G.
constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};

}  // namespace

std::optional<double> noteFrequency(std::string_view name) {
  if (name.empty() || name.front() < 'A' || name.front() > 'G') return std::nullopt;
  int semitone = kLetterSemitone[name.front() - 'A'];
  name.remove_prefix(1);
  if (!name.empty() && (name.front() == '#' || name.front() == 'b')) {
    semitone += name.front() == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  int octave = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), octave);
  if (name.empty() || error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  if (octave < -1 || octave > 9) return std::nullopt;
  // MIDI counts C-1 as 0 and A4 as 69: Bb3 is 12 * 4 + 10 = 58, 11 semitones below A4, about 233
  // Hz.
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace eng::audio
