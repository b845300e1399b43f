/*
 * Turns a line of notes into steps, in order. The text is cut at blanks and bar lines into tokens,
 * each token is split at its first colon into what sounds and for how long, and what sounds is a
 * rest, a hit or note names joined by +. The pieces are views into the caller's text. The first
 * bad token throws, so a caller gets every step or none.
 */
#include "engine/audio/note_pattern.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/audio/note_names.hpp"

namespace eng::audio {

namespace {

// Keeps empty parts: "C5+" gives "C5" and "", and the empty name is then refused as a note.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    size_t at = text.find(separator, from);
    // For the last part `at` is npos, and npos - from is at least what is left, so substr takes
    // the rest.
    parts.push_back(text.substr(from, at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

std::vector<std::string_view> tokensOf(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '|')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '|') ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

[[noreturn]] void badToken(std::string_view token, std::string_view why) {
  throw std::invalid_argument("bad step '" + std::string(token) + "': " + std::string(why));
}

// A plain decimal number, all of `text`. The web build's older C++ library
// reads no floating point with from_chars, so it reads with strtod, held to
// the same form: no sign, space or hexadecimal.
bool readNumber(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
#else
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return false;
  if (text.find_first_of("xX") != std::string_view::npos) return false;
  // strtod needs a terminated string, which a view does not promise.
  std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old value would look like a
  // failure.
  errno = 0;
  value = std::strtod(copy.c_str(), &end);
  return errno == 0 && end == copy.c_str() + copy.size();
#endif
}

double beatsOf(std::string_view token, std::string_view text) {
  double beats = 0;
  // Written as !(beats > 0) so that NaN is refused along with zero and negatives.
  if (!readNumber(text, beats) || !(beats > 0))
    badToken(token, "the length after ':' must be a positive number of beats");
  return beats;
}

PatternStep stepOf(std::string_view token, double defaultBeats) {
  PatternStep step;
  size_t colon = token.find(':');
  // "A5:2" gives 2 beats and "A5" the default. Without a colon, substr(0, npos) below is the whole
  // token.
  step.beats = colon == std::string_view::npos ? defaultBeats : beatsOf(token, token.substr(colon + 1));
  std::string_view what = token.substr(0, colon);
  if (what == "-") return step;
  if (what == "x") {
    step.kind = PatternStep::Kind::Hit;
    return step;
  }
  step.kind = PatternStep::Kind::Notes;
  for (std::string_view name : splitOn(what, '+')) {
    auto frequency = noteFrequency(name);
// GCC 12 sees an overlap in "literal" + std::string that cannot happen.
#if !defined(__clang__)  // GCC only: clang does not know the warning
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    if (!frequency) badToken(token, "'" + std::string(name) + "' is not a note name like C5 or F#4");
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    step.frequencies.push_back(*frequency);
  }
  return step;
}

}  // namespace

std::vector<PatternStep> parseNotePattern(std::string_view text, double defaultBeats) {
  std::vector<PatternStep> steps;
  for (std::string_view token : tokensOf(text)) steps.push_back(stepOf(token, defaultBeats));
  return steps;
}

}  // namespace eng::audio
