// Turns recipe JSON into a Recipe. Instruments are voice templates; tracks
// are note lists played on an instrument; both end up as plain voices.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/hash_noise.hpp"
#include "engine/audio/note_names.hpp"
#include "engine/audio/note_pattern.hpp"
#include "engine/audio/recipe.hpp"
#include "engine/audio/recipe_json.hpp"

namespace eng::audio {

namespace {

using nlohmann::json;

constexpr double kLongest = 600;  // seconds; no clip of the game comes near
// Upper limit for pitches and cutoffs written as numbers; note names take their frequency from
// noteFrequency instead.
constexpr double kHighestHz = 20000;

Wave waveOf(const JsonField& field) {
  std::string name = field.text();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  field.fail("must be one of sine, square, triangle, saw, noise (is '" + name + "')");
}

// With notesAllowed false, as for filter cutoffs, a string goes on to number() like any other
// value. The lower limit of 1 keeps numeric values positive, which Curve::at needs for its ratios.
double hertzOf(const JsonField& field, bool notesAllowed) {
  if (notesAllowed && field.json().is_string()) {
    std::string name = field.text();
    auto hertz = noteFrequency(name);
    if (!hertz) field.fail("'" + name + "' is not a note name like C5 or F#4");
    return *hertz;
  }
  return field.number(1, kHighestHz);
}

// A number (or note name), or [[seconds, value], ...] for one that moves.
Curve curveOf(const JsonField& field, bool notesAllowed) {
  if (!field.json().is_array()) return Curve::constant(hertzOf(field, notesAllowed));
  if (field.size() == 0) field.fail("needs at least one [seconds, value] point");
  Curve curve;
  for (size_t i = 0; i < field.size(); ++i) {
    JsonField point = field[i];
    if (point.size() != 2) point.fail("must be [seconds, value]");
    double time = point[0].number(0, kLongest);
    // Equal times are accepted and make a step: [[0, 440], [0.1, 440], [0.1, 880]] holds 440 and
    // jumps to 880 at 0.1 s. Going backwards is refused because Curve::at searches the points in
    // order.
    if (!curve.points.empty() && time < curve.points.back().time) point[0].fail("is earlier than the point before");
    curve.points.push_back({time, hertzOf(point[1], notesAllowed)});
  }
  return curve;
}

// A cutoff alone, or {"hz": cutoff, "poles": n} for a steeper filter.
Filter filterOf(const JsonField& field) {
  // Anything but an object is read as a cutoff, including an array of moving points, and gets a
  // single pole.
  if (!field.json().is_object()) return {curveOf(field, false), 1};
  field.allowOnly({"hz", "poles"});
  int poles = field.has("poles") ? static_cast<int>(field["poles"].integer(1, 4)) : 1;
  return {curveOf(field["hz"], false), poles};
}

Envelope envelopeOf(const JsonField& field) {
  field.allowOnly({"attack", "decay", "sustain", "release"});
  Envelope envelope;
  // Each fallback is the default already in Envelope, so an empty envelope object means the same
  // as leaving the envelope out.
  envelope.attack = field.numberOr("attack", envelope.attack, 0, kLongest);
  envelope.decay = field.numberOr("decay", envelope.decay, 0, kLongest);
  envelope.sustain = field.numberOr("sustain", envelope.sustain, 0, 1);
  envelope.release = field.numberOr("release", envelope.release, 0, kLongest);
  return envelope;
}

// Shared by tremolo and vibrato, which differ in the name and limit of their depth: "depth" up to
// 1, "cents" up to 1200. Both keys are required, because operator[] needs the key to be there.
Wobble wobbleOf(const JsonField& field, std::string_view depthKey, double deepest) {
  field.allowOnly({"rate", depthKey});
  return {field["rate"].number(0, 1000), field[depthKey].number(0, deepest)};
}

std::vector<Partial> partialsOf(const JsonField& field) {
  if (field.size() == 0) field.fail("needs at least one [ratio, gain] pair");
  std::vector<Partial> partials;
  for (size_t i = 0; i < field.size(); ++i) {
    JsonField pair = field[i];
    if (pair.size() != 2) pair.fail("must be [ratio, gain]");
    partials.push_back({pair[0].number(0.01, 100), pair[1].number(0, 10)});
  }
  return partials;
}

// Builds one voice from complete JSON, with any instrument already merged in. `seed` applies only
// when the JSON gives none of its own. "repeat" is accepted here but acted on by voicesOf.
Voice voiceOf(const JsonField& field, std::uint64_t seed) {
  field.allowOnly({"about", "use", "wave", "freq", "partials", "start", "length", "gain", "envelope", "lowpass",
                   "highpass", "tremolo", "vibrato", "seed", "repeat"});
  Voice voice;
  voice.wave = waveOf(field["wave"]);
  if (voice.wave == Wave::Noise) {
    // Pitch settings on noise are reported, since they would otherwise have no effect without a
    // word.
    if (field.has("freq")) field["freq"].fail("noise has no pitch");
    if (field.has("partials")) field["partials"].fail("noise has no partials");
  } else {
    voice.frequency = curveOf(field["freq"], true);
    if (field.has("partials")) voice.partials = partialsOf(field["partials"]);
  }
  voice.start = field.numberOr("start", 0, 0, kLongest);
  voice.length = field["length"].number(0.0005, kLongest);
  voice.gain = field.numberOr("gain", 1, 0, 10);
  if (field.has("envelope")) voice.envelope = envelopeOf(field["envelope"]);
  if (field.has("lowpass")) voice.lowpass = filterOf(field["lowpass"]);
  if (field.has("highpass")) voice.highpass = filterOf(field["highpass"]);
  if (field.has("tremolo")) voice.tremolo = wobbleOf(field["tremolo"], "depth", 1);
  if (field.has("vibrato")) voice.vibrato = wobbleOf(field["vibrato"], "cents", 1200);
  voice.seed = field.has("seed") ? static_cast<std::uint64_t>(field["seed"].integer(0, 1ll << 53)) : seed;
  return voice;
}

// {"count": n, "every": seconds, "jitter": seconds, "gainJitter": 0..1}: the
// voice played n times, each a little off the beat and softer at random, for
// crackles, drips and echoes.
std::vector<Voice> repeatsOf(const Voice& voice, const JsonField& field) {
  field.allowOnly({"count", "every", "jitter", "gainJitter"});
  auto count = field["count"].integer(1, 10000);
  double every = field["every"].number(0, kLongest);
  double jitter = field.numberOr("jitter", 0, 0, kLongest);
  double gainJitter = field.numberOr("gainJitter", 0, 0, 1);
  std::vector<Voice> voices;
  // Each copy uses two hash indices, 2k for time and 2k + 1 for gain, so no two draws share an
  // index. With "every" 0.5, "jitter" 0.1 and a hash of 0.3, copy 2 starts 1.0 + 0.03 seconds
  // after the original's start.
  for (long long k = 0; k < count; ++k) {
    Voice copy = voice;
    copy.start += static_cast<double>(k) * every + jitter * hashUnit(voice.seed, 2 * k);
    copy.gain *= 1.0 - gainJitter * hashUnit(voice.seed, 2 * k + 1);
    // A seed per copy keeps repeated noise from being the same samples again; it is derived from
    // the voice's seed, so the result stays repeatable.
    copy.seed = mixBits(voice.seed + static_cast<std::uint64_t>(k));
    voices.push_back(copy);
  }
  return voices;
}

std::vector<Voice> voicesOf(const JsonField& field, std::uint64_t seed) {
  Voice voice = voiceOf(field, seed);
  if (!field.has("repeat")) return {voice};
  return repeatsOf(voice, field["repeat"]);
}

// Looks at raw JSON that may not have been checked yet. A missing or non-string "wave" counts as
// not noise here, and the complaint about it is left to voiceOf.
bool isNoise(const json& voice) {
  auto wave = voice.find("wave");
  return wave != voice.end() && wave->is_string() && *wave == "noise";
}

// Holds what voices and tracks share: the seed, the tempo and the instruments. The reading methods
// append to the Recipe that parse() passes along, and any mistake leaves by exception, so no
// half-read recipe is returned.
class Parser {
 public:
  Parser(const JsonField& root, std::string_view where) : root_(root), where_(where) {}

  Recipe parse() {
    root_.allowOnly({"about", "loop", "duration", "peak", "seed", "tempo", "instruments", "voices", "tracks"});
    Recipe recipe;
    recipe.loop = root_.booleanOr("loop", false);
    if (root_.has("duration")) recipe.duration = root_["duration"].number(0.001, kLongest);
    if (root_.has("peak")) recipe.peak = root_["peak"].number(0.01, 1);
    // Seed, tempo and instruments are read before voices and tracks, wherever they stand in the
    // file, because seedFor, readTrack and instrumentNamed depend on them.
    if (root_.has("seed")) seed_ = static_cast<std::uint64_t>(root_["seed"].integer(0, 1ll << 53));
    if (root_.has("tempo")) tempo_ = root_["tempo"].number(20, 400);
    if (root_.has("instruments")) readInstruments(root_["instruments"]);
    if (root_.has("voices")) readVoices(root_["voices"], recipe);
    if (root_.has("tracks")) readTracks(root_["tracks"], recipe);
    // Checked after everything is read, so a recipe whose tracks hold only rests is refused as
    // well.
    if (recipe.voices.empty()) root_.fail("has no voices or tracks, so it makes no sound");
    return recipe;
  }

 private:
  // Group 0 is the voice list and group i + 1 is track i. Mixing before the index is added keeps
  // the pairs apart: with a plain sum, group 0 index 1 and group 1 index 0 would share a seed.
  std::uint64_t seedFor(std::uint64_t group, std::uint64_t index) const {
    return mixBits(mixBits(seed_ + group) + index);
  }

  // An instrument is a voice without its timing (and, if it is played from
  // notes, without its pitch); it is checked as one straight away so that a
  // mistake in it is reported where it is written.
  json checkedInstrument(const JsonField& field) const {
    field.allowOnly({"about", "wave", "freq", "partials", "start", "length", "gain", "envelope", "lowpass", "highpass",
                     "tremolo", "vibrato", "seed", "repeat"});
    json complete = field.json();
    // The check works on a copy, where a missing length or pitch is filled in just so that
    // voicesOf has a whole voice to examine. The voices it makes are thrown away.
    if (!complete.contains("length")) complete["length"] = 1;
    if (!isNoise(complete) && !complete.contains("freq")) complete["freq"] = 440;
    voicesOf(JsonField(complete, field.path(), where_), 0);
    // The JSON comes back as written, without the filled-in values. Otherwise notesOf would find a
    // freq of 440 in every pitched instrument and could not refuse an 'x' on one that has none.
    return field.json();
  }

  // Instruments do not build on one another: checkedInstrument does not allow "use" in them.
  void readInstruments(const JsonField& field) {
    if (!field.json().is_object()) field.fail("must be an object of named instruments");
    for (const auto& item : field.json().items()) instruments_[item.key()] = checkedInstrument(field[item.key()]);
  }

  const json& instrumentNamed(const JsonField& field) const {
    std::string name = field.text();
    if (!instruments_.contains(name)) field.fail("no instrument named '" + name + "'");
    return instruments_.at(name);
  }

  // Voice JSON with the instrument it uses underneath it.
  json withInstrument(const JsonField& field) const {
    // A voice that names no instrument passes through unchanged, and voiceOf reports whatever it
    // lacks.
    if (!field.json().is_object() || !field.has("use")) return field.json();
    json merged = instrumentNamed(field["use"]);
    json own = field.json();
    own.erase("use");
    // The voice's own keys win, and nested objects merge key by key: an instrument envelope of
    // attack 0.01 and release 0.2 under a voice envelope of release 1 gives attack 0.01 and
    // release 1. Arrays are replaced whole, and a null removes the instrument's key.
    merged.merge_patch(own);
    return merged;
  }

  void readVoices(const JsonField& field, Recipe& recipe) const {
    for (size_t i = 0; i < field.size(); ++i) {
      // Kept in a local because JsonField holds only a reference to its value. The path is still
      // that of the voice as written, so errors point into the file and not at the merged copy.
      json voice = withInstrument(field[i]);
      for (const Voice& v : voicesOf(JsonField(voice, field[i].path(), where_), seedFor(0, i)))
        recipe.voices.push_back(v);
    }
  }

  void readTracks(const JsonField& field, Recipe& recipe) const {
    for (size_t i = 0; i < field.size(); ++i) {
      // Tracks play side by side, each from its own start, so the pattern is as long as the
      // longest one and not their sum.
      double length = readTrack(field[i], i + 1, recipe);
      recipe.patternLength = std::max(recipe.patternLength, length);
    }
  }

  json trackInstrument(const JsonField& field) const {
    // A string names a shared instrument, already checked when it was read; anything else is an
    // instrument written in place and is checked here.
    if (field.json().is_string()) return instrumentNamed(field);
    return checkedInstrument(field);
  }

  // Adds the track's notes as voices and returns the track's length in seconds.
  double readTrack(const JsonField& track, std::uint64_t group, Recipe& recipe) const {
    track.allowOnly({"about", "instrument", "notes", "step", "gate", "start", "repeat", "gain"});
    if (!tempo_) track.fail("a track needs \"tempo\" (beats per minute) at the top level");
    JsonField notes = track["notes"];
    json instrument = trackInstrument(track["instrument"]);
    double gate = track.numberOr("gate", 0.9, 0.01, 1);
    double gain = track.numberOr("gain", 1, 0, 10);
    // Counted in beats, "start" included, and turned into seconds only on use. At tempo 120 a beat
    // is 0.5 s, so a two-beat step with gate 0.9 is held for 0.9 s and the next step begins 1.0 s
    // after it.
    double beat = track.numberOr("start", 0, 0, 10000);
    auto repeat = track.has("repeat") ? track["repeat"].integer(1, 1000) : 1;
    std::vector<PatternStep> steps = stepsOf(notes, track.numberOr("step", 1, 1.0 / 64, 64));
    double secondsPerBeat = 60.0 / *tempo_;
    std::uint64_t index = 0;
    for (long long r = 0; r < repeat; ++r) {
      for (const PatternStep& step : steps) {
        // The notes of a chord all get the same start. A rest yields no notes, but the beat still
        // moves on below.
        for (const json& note : notesOf(step, instrument, notes)) {
          json voice = note;
          // The track sets the timing, replacing any start or length in the instrument. Gain is
          // multiplied instead, so an instrument at 0.5 in a track at 0.5 plays at 0.25.
          voice["start"] = beat * secondsPerBeat;
          voice["length"] = step.beats * gate * secondsPerBeat;
          voice["gain"] = voice.value("gain", 1.0) * gain;
          // The index runs on through chords and repeats, so each note gets its own seed and a
          // repeated noise hit is not a copy of the last, unless the instrument fixes a "seed".
          for (const Voice& v : voicesOf(JsonField(voice, track.path(), where_), seedFor(group, index++)))
            recipe.voices.push_back(v);
        }
        beat += step.beats;
      }
    }
    // Includes the start offset and any rests: start 4, eight beats of steps and repeat 2 at tempo
    // 120 give (4 + 16) * 0.5 = 10 seconds.
    return beat * secondsPerBeat;
  }

  // The pattern parser knows nothing of files or fields, so its std::invalid_argument is caught
  // and raised again through notes.fail, which adds both.
  static std::vector<PatternStep> stepsOf(const JsonField& notes, double defaultBeats) {
    std::vector<PatternStep> steps;
    try {
      steps = parseNotePattern(notes.text(), defaultBeats);
    } catch (const std::invalid_argument& e) {
      notes.fail(e.what());
    }
    if (steps.empty()) notes.fail("has no steps");
    return steps;
  }

  // The instrument once for each note the step sounds.
  static std::vector<json> notesOf(const PatternStep& step, const json& instrument, const JsonField& notes) {
    bool noise = isNoise(instrument);
    switch (step.kind) {
      case PatternStep::Kind::Rest: return {};
      case PatternStep::Kind::Hit:
        // A hit sounds the instrument at its own pitch, so a pitched one must bring a freq; noise
        // needs none.
        if (!noise && !instrument.contains("freq")) notes.fail("'x' needs an instrument with a freq of its own");
        return {instrument};
      case PatternStep::Kind::Notes: break;
    }
    if (noise) notes.fail("a noise instrument plays only 'x' and '-'");
    std::vector<json> played;
    for (double hertz : step.frequencies) {
      json note = instrument;
      // The note replaces any freq the instrument has, moving pitch curves included.
      note["freq"] = hertz;
      played.push_back(note);
    }
    return played;
  }

  // Refers to the local in parseRecipe, which outlives the parser.
  const JsonField& root_;
  std::string_view where_;
  std::uint64_t seed_ = 1;
  std::optional<double> tempo_;
  json instruments_ = json::object();
};

}  // namespace

// The root has an empty path because field paths are counted from the top of the document.
Recipe parseRecipe(const nlohmann::json& recipe, std::string_view where) {
  JsonField root(recipe, "", where);
  return Parser(root, where).parse();
}

}  // namespace eng::audio
