#pragma once
// A sound clip described as data. Every clip of the game is synthesised from
// one of these (assets/sounds/<Name>.json): voices, each one note with a
// waveform, pitch, envelope and filters, laid out in time. Music tracks are
// written as note lists and come out of the parser as plain voices too.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng::audio {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A value that moves during a voice: breakpoints at seconds from the voice's
// start, exponential in between (pitch and cutoffs are heard that way), held
// before the first point and after the last. Values are positive.
struct Curve {
  struct Point {
    double time = 0;
    double value = 1;
  };
  std::vector<Point> points;  // sorted by time, never empty

  static Curve constant(double value) { return Curve{{{0, value}}}; }
  double at(double seconds) const;
};

struct Envelope {
  double attack = 0.005;
  double decay = 0;  // curved fall from the attack's peak to the sustain level
  double sustain = 1;
  double release = 0.05;

  // A faster edge is heard as a click, so no voice starts or ends faster.
  static constexpr double kShortestEdge = 0.002;
  double attackTime() const;
  double decayTime() const;
  double releaseTime() const;
  // Level at `seconds` from the voice's start for a note held `held` seconds.
  double level(double seconds, double held) const;
  // How long a note held `held` seconds is heard: a struck note (no
  // sustain) falls silent when its decay ends, however long it is held.
  double soundingTime(double held) const;
};

struct Filter {
  Curve cutoff;   // Hz
  int poles = 1;  // one-pole stages in a row, each 6 dB per octave steeper
};

struct Wobble {
  double rate = 0;   // Hz
  double depth = 0;  // tremolo: share of the gain, 0..1; vibrato: cents
};

struct Partial {
  double ratio = 1;  // times the voice's frequency
  double gain = 1;
};

struct Voice {
  Wave wave = Wave::Sine;
  Curve frequency = Curve::constant(440);  // unused by noise
  std::vector<Partial> partials{{1, 1}};   // unused by noise
  double start = 0;                        // seconds into the clip
  double length = 0.1;                     // seconds held before the release
  double gain = 1;
  Envelope envelope;
  std::optional<Filter> lowpass;
  std::optional<Filter> highpass;
  Wobble tremolo;
  Wobble vibrato;
  std::uint64_t seed = 1;  // for noise

  double heldEnd() const { return start + length; }
  double end() const { return start + envelope.soundingTime(length); }
};

struct Recipe {
  bool loop = false;
  std::optional<double> duration;  // a fixed length; otherwise it follows the voices
  double patternLength = 0;        // seconds of the longest note track, rests included
  std::optional<double> peak;      // the mix is scaled so its loudest sample is this
  std::vector<Voice> voices;
};

// Throws std::runtime_error "<where>: <field>: <problem>" on bad input.
Recipe parseRecipe(const nlohmann::json& recipe, std::string_view where);
// Errors name the file.
Recipe loadRecipe(const std::filesystem::path& file);

// Seconds of sound the recipe makes. A one-shot clip ends when its last note
// has faded. A looping clip ends where its last note is let go or its
// longest track ends, and the release tails wrap around to its start.
double durationOf(const Recipe& recipe);
bool isLooping(const Recipe& recipe);

}  // namespace eng::audio
